#include "resolution/group_marking.hpp"

#include <algorithm>
#include <array>

#include "board/neighbour_grid.hpp"
#include "ground/codes.hpp"
#include "ground/distance.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium {
namespace {

bool matchable_pair(const State& s, int a, int b) {
    return s.kolor[a] == s.kolor[b] && s.specjal[a] <= specjal_last_matchable && s.specjal[b] <= specjal_last_matchable;
}

// Balls converted in this landing carry negative kinds and may not join a group yet.
bool groupable(const State& s, int p) { return s.specjal[p] >= 0 && s.specjal[p] <= specjal_last_matchable; }

}  // namespace

void mark_refresh(State& s) {
    if (!s.aktualizacja_parowania || s.ruchx == 0) {
        return;
    }
    s.aktualizacja_parowania = false;
    const float reach = static_cast<float>(2 * s.r[1] + 7);
    NeighbourGrid grid;
    grid.build(s, s.k);
    std::array<int, slot_count> touching;
    for (int i = 1; i < s.k; ++i) {
        // Every slot after i is tested in order: a slot beyond reach fails the pair test and
        // clears the mark of i again, so only the latest pair of i keeps it. Runs of such
        // slots between the touching ones act once.
        const auto clear_i = [&s, i] {
            if (s.parowanie[i] <= parowanie_doomed) {
                s.parowanie[i] = parowanie_unpaired;
            }
        };
        if (!(s.x[i] > left_wall_x)) {
            // Off the board every pair of i fails (parked slots pile up in one place: no lookup).
            if (i < s.k - 1) {
                clear_i();
            }
            continue;
        }
        int count = 0;
        grid.for_each_near(s.x[i], s.y[i], reach, [&](int j) {
            if (j > i && slot_distance(s, i, j) <= reach) {
                touching[count++] = j;
            }
        });
        std::sort(touching.begin(), touching.begin() + count);
        int previous = i;
        for (int n = 0; n < count; ++n) {
            const int j = touching[n];
            if (j > previous + 1) {
                clear_i();
            }
            if (s.parowanie[i] <= parowanie_paired && s.parowanie[j] <= parowanie_paired) {
                if (matchable_pair(s, i, j)) {
                    s.parowanie[i] = parowanie_paired;
                    s.parowanie[j] = parowanie_paired;
                }
            } else {
                clear_i();
            }
            previous = j;
        }
        if (previous < s.k - 1) {
            clear_i();
        }
    }
}

void landing_repair(State& s) {
    const float reach = static_cast<float>(2 * s.r[1] + 9);
    NeighbourGrid grid;
    grid.build_where(
        s, s.k, [&s](int v) { return s.parowanie[v] <= parowanie_doomed && s.specjal[v] <= specjal_last_matchable; });
    // Marks only ever become paired here and every test of a pair stays as it was, so the order of
    // the pairs does not matter, and only a pair with a member not yet paired can change: visiting
    // the neighbours of each such ball finds them all.
    // The lower ball of a pair lies right of the wall line, so a ball further left than the reach
    // (and a pixel for any rounding) has no partner: parked slots pile up there, with no lookup.
    const float beyond_reach = left_wall_x - reach - 1;
    for (int u = 1; u < s.k; ++u) {
        if (s.parowanie[u] == parowanie_paired || s.parowanie[u] > parowanie_doomed || s.x[u] < beyond_reach) {
            continue;
        }
        grid.for_each_near(s.x[u], s.y[u], reach, [&](int v) {
            const int m = std::min(u, v);
            const int n = std::max(u, v);
            if (m != n && s.x[m] > left_wall_x && s.y[m] > 0 && s.parowanie[n] <= parowanie_doomed &&
                s.parowanie[m] <= parowanie_doomed && matchable_pair(s, m, n) && slot_distance(s, m, n) <= reach) {
                s.parowanie[m] = parowanie_paired;
                s.parowanie[n] = parowanie_paired;
            }
        });
    }
}

void group_test(State& s) {
    const int k = s.k;
    const float reach = static_cast<float>(2 * s.r[1] + 9);
    for (int pass = 0; pass < 2; ++pass) {
        for (int p = 1; p < k; ++p) {
            if (slot_distance(s, k, p) <= reach && s.x[p] > board_left && s.kolor[p] == s.kolor[k] && groupable(s, p) &&
                s.parowanie[p] <= parowanie_doomed) {
                if (s.parowanie[p] >= parowanie_paired) {
                    s.parowanie[k] = parowanie_doomed;
                    s.parowanie[p] = parowanie_doomed;
                } else if (s.parowanie[k] < parowanie_paired) {
                    s.parowanie[k] = parowanie_paired;
                    s.parowanie[p] = parowanie_paired;
                } else {
                    s.parowanie[k] = parowanie_doomed;
                    s.parowanie[p] = parowanie_doomed;
                }
            }
        }
        // Only a doomed new ball gets the second pass, which dooms its remaining partners.
        if (s.parowanie[k] <= parowanie_paired) {
            return;
        }
    }
}

void group_flood(State& s) {
    const float reach = static_cast<float>(2 * (s.r[1] + 5));
    // A ball already doomed or popping never becomes a target again.
    NeighbourGrid grid;
    grid.build_where(s, s.k, [&s](int p) {
        return s.parowanie[p] <= parowanie_paired && groupable(s, p) && s.x[p] > 0 && s.y[p] > 0;
    });
    // The pass count is part of the rules: a longer chain of one colour stays unreached.
    // A ball doomed after its own turn in a pass spreads only in the next one; when every ball
    // doomed in a pass had its turn later in it, the next pass has nothing left to do.
    // A source that has spread once has doomed all it can: later passes skip it.
    std::array<bool, slot_count> spread{};
    bool doomed_behind = true;
    for (int pass = 0; pass < 24 && doomed_behind; ++pass) {
        doomed_behind = false;
        // Sources in slot order: a ball doomed earlier in the pass spreads later in it when its slot is higher.
        for (int m = 1; m < s.k; ++m) {
            if (s.parowanie[m] != parowanie_doomed || spread[m]) {
                continue;
            }
            spread[m] = true;
            grid.for_each_near(s.x[m], s.y[m], reach, [&](int p) {
                if (p != m && s.parowanie[p] <= parowanie_paired && s.kolor[p] == s.kolor[m] && groupable(s, p) &&
                    s.x[p] > 0 && s.y[p] > 0 && slot_distance(s, m, p) <= reach) {
                    s.parowanie[p] = parowanie_doomed;
                    doomed_behind = doomed_behind || p < m;
                }
            });
        }
    }
}

}  // namespace bublarium
