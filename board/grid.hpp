// The honeycomb: where each cell lies and which board slot it is.
#pragma once

namespace bublarium {

constexpr int grid_rows = 12;

// Slot of the cell in row 0..11, column 1..11 (even rows) or 1..12 (odd rows).
constexpr int cell_slot(int row, int column) { return 1 + 23 * (row / 2) + (row % 2 == 1 ? 11 : 0) + (column - 1); }

struct CellCentre {
    float x;
    float y;
};

// Centre of a cell with the ceiling at its start height; r is the ball radius.
CellCentre cell_centre(int row, int column, int r);

}  // namespace bublarium
