// "liczby.txt": the unlocked rounds, 24 tokens "1" or "0", each followed by one space.
#pragma once

#include <array>
#include <string>

#include "ground/state.hpp"

namespace bublarium {

extern const char* const progress_file_name;

using RoundFlags = std::array<bool, round_count + 1>;

// Reads the flags of rounds 1..24 as far as the file goes; false when it cannot be opened.
bool read_progress(const std::string& path, RoundFlags& wybor_lvl);
// Writes the 24 tokens over the start of the existing file; does nothing when it cannot be opened.
void save_progress(const std::string& path, const RoundFlags& wybor_lvl);

}  // namespace bublarium
