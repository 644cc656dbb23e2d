// The aim trace itself, with the search for the first ball the probe touches left to the caller.
#pragma once

#include "board/cell_snap.hpp"
#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "shooting/shot_velocity.hpp"

namespace bublarium {

// `first_touched(x, y)` is the lowest board slot within contact of the probe that a shot could
// land on, or 0.
template <typename FirstTouched>
void trace_aim(State& s, FirstTouched first_touched) {
    const auto record_point = [&s] {
        s.pozx[s.c] = s.pozx[0];
        s.pozy[s.c] = s.pozy[0];
    };
    const auto set_marker = [&s](int x, int y, int rotation) {
        s.pozycjax[s.c] = x;
        s.pozycjay[s.c] = y;
        s.rotacja[s.c] = rotation;
    };
    s.pozx[0] = cannon_x;
    s.pozy[0] = cannon_y;
    s.c = 1;
    const float stanp = s.stan;
    const Step step = shot_step(stanp, s.s);
    float movex = step.x;
    float movey = step.y;
    for (int n = 1; n <= 7; ++n) {
        s.pozx[n] = cannon_x;
        s.pozy[n] = cannon_y;
    }
    for (int n = 1; n <= 5; ++n) {
        s.pozycjax[n] = hidden_marker;
        s.pozycjay[n] = hidden_marker;
    }
    do {
        s.pozx[0] += movex;
        s.pozy[0] += movey;
        if (s.pozx[0] <= left_bounce_x || s.pozx[0] >= right_bounce_x) {
            movex = -movex;
            record_point();
            if (s.pozx[0] <= left_bounce_x) {
                set_marker(left_wall_x, static_cast<int>(s.pozy[0]), 0);
            } else {
                set_marker(right_wall_x, static_cast<int>(s.pozy[0]), 180);
            }
            s.c += 1;
        }
        if (s.pozy[0] <= s.r[1] + s.poz_belki + 5) {
            movey = -movey;
            record_point();
            set_marker(static_cast<int>(s.pozx[0]), s.poz_belki + 6, 90);
            s.c += 1;
        } else if (s.pozy[0] > guide_bottom_y) {
            record_point();
            s.pozorna_kolizja = true;
        }
        // A step that used up the last path point (a wall and the ceiling at point 8) ends the trace here.
        if (s.c <= guide_landing_point) {
            const int i = first_touched(s.pozx[0], s.pozy[0]);
            if (i != 0) {
                const Snap cell = snap_to_cell(s, i, s.pozx[0], s.pozy[0], movey);
                s.pozx[s.c] = cell.x;
                s.pozy[s.c] = cell.y;
                s.pozx[guide_landing_point] = cell.x;
                s.pozy[guide_landing_point] = cell.y;
                s.pozorna_kolizja = true;
            }
        }
    } while (s.pozy[0] < window_size && s.c <= 8 && !s.pozorna_kolizja);
    s.zderzenie_x = s.pozx[guide_landing_point];
    s.zderzenie_y = s.pozy[guide_landing_point];
    s.pozorna_kolizja = false;
}

}  // namespace bublarium
