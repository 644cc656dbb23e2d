// Reads a round map written as one line per group of identical rows, "rows: cells":
//   0: 5×. 1K 5×.
//   2, 6, 10: 2 . 3 . 1 5 1 . 3 . 2
//   0–10 even: 11×r          (also "1–11 odd", and "6–8" for every row of a range)
//   6–8: (empty)
// A cell is "." (empty) or a colour 1..5 or r (random) with an optional special letter
// T P Q L J K S U; "N×" (or "Nx") repeats the cell after it. Rows run from 0 without gaps.
#pragma once

#include <string_view>
#include <vector>

#include "board/round_catalogue.hpp"

namespace bublarium {

// The filled cells, row by row and column 1 first. A malformed map is a slip in our own round
// data, so it throws std::invalid_argument naming the round, the row and the cell.
std::vector<MapCell> parse_round_map(std::string_view text, int round);

}  // namespace bublarium
