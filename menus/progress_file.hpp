// "liczby.txt": the unlocked rounds, 24 tokens "1" or "0", each followed by one space; a pack's file alike.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "board/round_catalogue.hpp"
#include "ground/state.hpp"

namespace bublarium {

extern const char* const progress_file_name;

using RoundFlags = std::array<bool, round_count + 1>;

// Reads the flags of rounds 1..24 as far as the file goes; false when it is missing, or reported on
// standard error when it is there but not a regular file that opens. A UTF-8 byte-order mark is
// skipped. Whatever stops the reading before the 24th flag, other than the end of the file, is
// reported once on standard error with its byte offset.
bool read_progress(const std::string& path, RoundFlags& wybor_lvl);
// Writes the 24 tokens over the start of the existing file. A file that does not read cleanly is
// first copied to path + ".bak" (never over an existing one), so no flag it holds is lost. A save
// that cannot be made is reported in one line on standard error and skipped.
void save_progress(const std::string& path, const RoundFlags& wybor_lvl);

// The rounds the menus offer and where their progress is kept: the built-in rounds in liczby.txt,
// or a pack's rounds in a file of their own beside it.
struct RoundsInPlay {
    std::string progress_path = progress_file_name;
    bool pack = false;
    int count = round_count;  // the round menu starts rounds 1..count only
    std::vector<std::string> names = round_names(built_in_pack());  // of rounds 1..count, for the wheel
};

// The pack file's name without its extension, made a safe piece of a file name: "moje" for "rounds/moje.txt".
std::string pack_file_word(const std::string& pack_path);
// A file of a pack's own beside a file of the built-in rounds: "liczby.txt" for the word "moje" is
// "liczby-moje.txt" (see pack_words.hpp for the word).
std::string named_after_pack(const std::string& file_name, const std::string& word);

// A pack's progress goes to named_after_pack(liczby.txt, word).
RoundsInPlay pack_rounds(const std::string& word, int count);

// liczby.txt keeps its in-place save; a pack's file is written whole through a temporary file, and
// made when it is missing (a pack played for the first time has none).
void save_progress(const RoundsInPlay& rounds, const RoundFlags& wybor_lvl);

}  // namespace bublarium
