/*
 * Gives the board scans as a table of plain loops over slots 1 to k-1. Pair marks are refreshed
 * and repaired, doomed marks flood through neighbours of one colour, hold spreads out from the
 * anchor band, and the aim guide traces to the first ball it touches. The functions share nothing
 * but the State they read and write, and the order they run in is left to the caller.
 */
#include "kit/plain_scans.hpp"

#include "ground/codes.hpp"
#include "ground/distance.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "shooting/aim_trace.hpp"

namespace bublarium::reference {
namespace {

// Both balls need the same colour and a kind no higher than specjal_last_matchable; unlike
// groupable, this test lets negative kinds pass.
bool matchable_pair(const State& s, int a, int b) {
    return s.kolor[a] == s.kolor[b] && s.specjal[a] <= specjal_last_matchable && s.specjal[b] <= specjal_last_matchable;
}

// Balls converted in this landing carry negative kinds and may not join a group yet.
bool groupable(const State& s, int p) { return s.specjal[p] >= 0 && s.specjal[p] <= specjal_last_matchable; }

// A ball anchors when it lies right of board_left, its mark is at most parowanie_paired, and its y
// is at most the beam's plus a diameter and four; with r[1] = 10 and the beam at 50, y up to 74
// counts.
bool in_anchor_band(const State& s, int i) {
    return s.x[i] > board_left && s.parowanie[i] <= parowanie_paired && s.y[i] <= s.poz_belki + 2 * s.r[1] + 4;
}

// The pass count is part of the rules: a hold that must travel against the slot order
// more often than `passes` allows stays unreached.
void spread_hold(State& s, int passes, bool keep_falling) {
    // Hold passes between slots within a diameter plus two: r[1] = 10 gives 22.
    const float reach = static_cast<float>(2 * (s.r[1] + 1));
    for (int pass = 0; pass < passes; ++pass) {
        for (int m = 1; m < s.k; ++m) {
            // Only hanging balls whose mark is at most parowanie_paired pass hold on; a ball made
            // hanging at a later slot spreads again in the same pass.
            if (s.laczenie[m] != laczenie_hanging || s.parowanie[m] > parowanie_paired) {
                continue;
            }
            for (int p = 1; p < s.k; ++p) {
                // With keep_falling, a ball already falling is never made hanging again.
                if (p != m && slot_distance(s, m, p) <= reach && s.x[p] > left_wall_x &&
                    s.parowanie[p] <= parowanie_paired && !(keep_falling && s.laczenie[p] == laczenie_falling)) {
                    s.laczenie[p] = laczenie_hanging;
                }
            }
        }
    }
}

void mark_refresh(State& s) {
    // The request flag is cleared before the scan, so one request gives one scan, and none runs
    // while ruchx is 0.
    if (!s.aktualizacja_parowania || s.ruchx == 0) {
        return;
    }
    s.aktualizacja_parowania = false;
    // With r[1] = 10 the pairing reach is 27.
    const float reach = static_cast<float>(2 * s.r[1] + 7);
    for (int i = 1; i < s.k; ++i) {
        for (int j = i + 1; j < s.k; ++j) {
            if (slot_distance(s, i, j) <= reach && s.x[i] > left_wall_x && s.parowanie[i] <= parowanie_paired &&
                s.parowanie[j] <= parowanie_paired) {
                // A close pair of different colours or unmatchable kinds keeps both marks as they
                // were.
                if (matchable_pair(s, i, j)) {
                    s.parowanie[i] = parowanie_paired;
                    s.parowanie[j] = parowanie_paired;
                }
            } else if (s.parowanie[i] <= parowanie_doomed) {
                // Every failing pair clears i again: only the latest pair of i keeps the mark.
                s.parowanie[i] = parowanie_unpaired;
            }
        }
    }
}

void landing_repair(State& s) {
    // The reach is two wider than mark_refresh's (29 for r[1] = 10); this scan also needs y[m] > 0
    // and both marks at most doomed, and it only ever sets marks, never clears them.
    const float reach = static_cast<float>(2 * s.r[1] + 9);
    for (int m = 1; m < s.k; ++m) {
        for (int n = m + 1; n < s.k; ++n) {
            if (slot_distance(s, m, n) <= reach && s.x[m] > left_wall_x && s.y[m] > 0 &&
                s.parowanie[n] <= parowanie_doomed && s.parowanie[m] <= parowanie_doomed && matchable_pair(s, m, n)) {
                s.parowanie[m] = parowanie_paired;
                s.parowanie[n] = parowanie_paired;
            }
        }
    }
}

void group_flood(State& s) {
    // With r[1] = 10 the flood reaches 30, wider than the pairing reach.
    const float reach = static_cast<float>(2 * (s.r[1] + 5));
    // The pass count is part of the rules: a longer chain of one colour stays unreached.
    for (int pass = 0; pass < 24; ++pass) {
        for (int m = 1; m < s.k; ++m) {
            // Only doomed balls spread the mark, and a ball doomed at a later slot spreads it
            // again within the same pass.
            if (s.parowanie[m] != parowanie_doomed) {
                continue;
            }
            for (int p = 1; p < s.k; ++p) {
                if (p != m && slot_distance(s, m, p) <= reach && s.x[p] > 0 && s.y[p] > 0 && s.kolor[p] == s.kolor[m] &&
                    groupable(s, p) && s.parowanie[p] <= parowanie_paired) {
                    s.parowanie[p] = parowanie_doomed;
                }
            }
        }
    }
}

void connectivity_pass(State& s) {
    for (int i = 1; i < s.k; ++i) {
        // Hold is rebuilt from nothing: anchors hang, every other ball starts unreached, then
        // eleven passes spread.
        s.laczenie[i] = in_anchor_band(s, i) ? laczenie_hanging : laczenie_unreached;
    }
    spread_hold(s, 11, false);
}

void ceiling_pass(State& s) {
    for (int w = 1; w < s.k; ++w) {
        // Falling balls stay falling; the rest are reset, so that only anchors and what six passes
        // reach from them end up hanging.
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

int first_touched(const State& s, float x, float y) {
    // Contact is closer than touching: 14 for r[1] = 10, against a diameter of 20.
    const float contact = static_cast<float>(2 * (s.r[1] - 3));
    for (int i = 1; i < s.k; ++i) {
        // The lowest slot in contact whose laczenie is above laczenie_falling is the hit; 0 means
        // none, as slot 0 is never checked.
        if (distance(x, y, s.x[i], s.y[i]) <= contact && s.laczenie[i] > laczenie_falling) {
            return i;
        }
    }
    return 0;
}

void aim_guide(State& s) {
    // trace_aim gets first_touched as its test for what a point on the path hits.
    trace_aim(s, [&s](float x, float y) { return first_touched(s, x, y); });
}

}  // namespace

const BoardScans& plain_scans() {
    // A function-local static: the table is built on the first call and every caller gets the same
    // one.
    static const BoardScans scans{mark_refresh,      landing_repair, group_flood,
                                  connectivity_pass, ceiling_pass,   aim_guide};
    return scans;
}

}  // namespace bublarium::reference
