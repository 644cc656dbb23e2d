#include "board/grid.hpp"

namespace bublarium {

CellCentre cell_centre(int row, int column, int r) {
    const int sizex = 2 * r;
    const float sizey = static_cast<float>(r * 1.732);
    const int margin = 31;
    // Odd rows sit half a pitch further left.
    const float x = row % 2 == 0 ? static_cast<float>(sizex * column + margin)
                                 : static_cast<float>(sizex * (column - 0.5) + margin);
    const float y = sizey * static_cast<float>(row) + static_cast<float>(sizex);
    return {x, y};
}

}  // namespace bublarium
