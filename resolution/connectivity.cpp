#include "resolution/connectivity.hpp"

#include <array>

#include "board/neighbour_grid.hpp"
#include "ground/codes.hpp"
#include "ground/distance.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium {
namespace {

bool in_anchor_band(const State& s, int i) {
    return s.x[i] > board_left && s.parowanie[i] <= parowanie_paired && s.y[i] <= s.poz_belki + 2 * s.r[1] + 4;
}

// The pass count is part of the rules: a hold that must travel against the slot order
// more often than `passes` allows stays unreached. A ball reached after its own turn in a pass
// holds others only in the next one; when every ball reached in a pass had its turn later in
// it, the next pass has nothing left to do.
void spread_hold(State& s, int passes, bool keep_falling) {
    const float reach = static_cast<float>(2 * (s.r[1] + 1));
    // Only a present ball on the board can be held.
    NeighbourGrid grid;
    grid.build_where(s, s.k, [&s](int p) { return s.parowanie[p] <= parowanie_paired && s.x[p] > left_wall_x; });
    // A ball that has held its neighbours once has reached all it can: later passes skip it.
    std::array<bool, slot_count> held{};
    bool reached_behind = true;
    for (int pass = 0; pass < passes && reached_behind; ++pass) {
        reached_behind = false;
        for (int m = 1; m < s.k; ++m) {
            if (s.laczenie[m] != laczenie_hanging || s.parowanie[m] > parowanie_paired || held[m]) {
                continue;
            }
            held[m] = true;
            grid.for_each_near(s.x[m], s.y[m], reach, [&](int p) {
                if (p != m && s.laczenie[p] != laczenie_hanging && s.parowanie[p] <= parowanie_paired &&
                    s.x[p] > left_wall_x && !(keep_falling && s.laczenie[p] == laczenie_falling) &&
                    slot_distance(s, m, p) <= reach) {
                    s.laczenie[p] = laczenie_hanging;
                    reached_behind = reached_behind || p < m;
                }
            });
        }
    }
}

}  // namespace

void connectivity_pass(State& s) {
    for (int i = 1; i < s.k; ++i) {
        s.laczenie[i] = in_anchor_band(s, i) ? laczenie_hanging : laczenie_unreached;
    }
    spread_hold(s, 11, false);
}

void ceiling_pass(State& s) {
    for (int w = 1; w < s.k; ++w) {
        if (s.laczenie[w] != laczenie_falling) {
            s.laczenie[w] = laczenie_unreached;
        }
    }
    for (int i = 1; i < s.k; ++i) {
        if (in_anchor_band(s, i) && s.laczenie[i] != laczenie_falling) {
            s.laczenie[i] = laczenie_hanging;
        }
    }
    spread_hold(s, 6, true);
}

void loosening(State& s) {
    for (int z = 1; z < s.k; ++z) {
        if (s.laczenie[z] == laczenie_unreached && s.x[z] > board_left) {
            s.laczenie[z] = laczenie_falling;
        }
    }
}

}  // namespace bublarium
