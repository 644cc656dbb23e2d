// The honeycomb: where each cell lies and which board slot it is.
#pragma once

namespace bublarium {

constexpr int grid_rows = 12;
// Even rows hold 11 cells; odd rows 12, set half a pitch further left.
constexpr int even_row_cells = 11;
constexpr int odd_row_cells = 12;
constexpr int row_pair_cells = even_row_cells + odd_row_cells;

constexpr int row_cells(int row) { return row % 2 == 0 ? even_row_cells : odd_row_cells; }

// Slot of the cell in row 0..11, column 1..row_cells(row); the cells are slots 1..138, row by row.
constexpr int cell_slot(int row, int column) {
    return 1 + row_pair_cells * (row / 2) + (row % 2 == 1 ? even_row_cells : 0) + (column - 1);
}

struct CellCentre {
    float x;
    float y;
};

// Centre of a cell with the ceiling at its start height; r is the ball radius.
CellCentre cell_centre(int row, int column, int r);

}  // namespace bublarium
