#include "board/cell_snap.hpp"

#include <cmath>

#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium {

Snap snap_to_cell(const State& s, int i, float px, float py, float vy) {
    const int r = s.r[1];
    const double lift = 0.4 * r;
    const double row_pitch = 1.732 * r;
    if (py <= s.y[i] - lift) {
        // Coming from above: climb to the ball of the row above that lies over the shot.
        for (int spr = 1; spr < s.k; ++spr) {
            const double above = s.y[i] - row_pitch;
            if (above < s.y[spr] + 1 && above > s.y[spr] - 1 && px > s.x[spr] - r && px < s.x[spr] + r) {
                i = spr;
            }
        }
    }
    float y;
    if (py <= s.y[i] - lift) {
        y = static_cast<float>(s.y[i] - row_pitch);
    } else if (py < s.y[i] + lift) {
        // Beside the outermost balls there is no room in the same row.
        y = px > same_row_left && px < same_row_right ? s.y[i] : static_cast<float>(s.y[i] + row_pitch);
    } else {
        y = vy < 0 ? static_cast<float>(s.y[i] + row_pitch) : s.y[i];
    }
    const bool same_row = std::round(y) == std::round(s.y[i]);
    float x;
    if (px <= s.x[i]) {
        x = same_row ? s.x[i] - 2 * r : (s.x[i] <= outermost_left_x ? s.x[i] + r : s.x[i] - r);
    } else {
        x = same_row ? s.x[i] + 2 * r : (s.x[i] >= outermost_right_x ? s.x[i] - r : s.x[i] + r);
    }
    return {i, x, y};
}

}  // namespace bublarium
