// "liczby.txt": the unlocked rounds, 24 tokens "1" or "0", each followed by one space.
#pragma once

#include <array>
#include <string>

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

}  // namespace bublarium
