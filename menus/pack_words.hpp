// Which word names a pack's own files ("liczby-<word>.txt", "rekordy-<word>.txt"): the pack file's name,
// unless another pack of that file name in another folder has it already; that one's word gets a short
// hash of its full path. "paczki.txt" in the data folder remembers which word is whose.
#pragma once

#include <string>

namespace bublarium {

extern const char* const pack_words_file_name;

// The word of the pack at `pack_path` (made absolute), given it when first seen and kept in `index_path`.
// When the index cannot be saved, the word is still one of this path's own; an index that is there but
// cannot be read is never saved over, and the pack gets the word with its path's hash, unkept.
std::string pack_word(const std::string& pack_path, const std::string& index_path = pack_words_file_name);

}  // namespace bublarium
