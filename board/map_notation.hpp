// Reads a round map written as one line per group of identical rows, "rows: cells":
//   0: 5×. 1K 5×.
//   2, 6, 10: 2 . 3 . 1 5 1 . 3 . 2
//   0–10 even: 11×r          (also "1–11 odd", and "6–8" for every row of a range)
//   6–8: (empty)
// A cell is "." (empty) or a colour 1..5 or r (random) with an optional special letter
// T P Q L J K S U; "N×" (or "Nx") repeats the cell after it; "-" does for "–". Even rows hold 11
// cells, odd rows 12; rows run from 0 down without gaps.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/grid.hpp"
#include "board/pack_text.hpp"
#include "board/round_catalogue.hpp"

namespace bublarium {

// A row of a map with the place where it was listed.
struct ListedMapRow {
    std::vector<MapCell> cells;
    int line = 0;
    int column = 0;  // where the row's label starts
};

class MapReader {
public:
    // One line of the map; `label` and `body` are the pieces of `line` before and after its colon.
    void read(const PackLine& line, std::string_view label, std::string_view body, PackProblems& problems);
    // Whether the round has a map at all, even one with mistakes.
    bool given() const { return given_; }
    // The filled cells, row by row and column 1 first; reports every row left out above a listed row.
    std::vector<MapCell> cells(PackProblems& problems) const;

private:
    std::array<std::optional<ListedMapRow>, grid_rows> rows_;
    bool given_ = false;
};

// The map lines of `cells` (filled cells, row by row, as `Round::cells` holds them), one line per row from
// row 0 to the lowest filled one, every cell written out: "1: . 1 2L . ...". The reader reads them back.
std::vector<std::string> map_lines(const std::vector<MapCell>& cells);

}  // namespace bublarium
