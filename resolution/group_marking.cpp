#include "resolution/group_marking.hpp"

#include "core/distance.hpp"
#include "core/state.hpp"

namespace bublarium {
namespace {

bool matchable_pair(const State& s, int a, int b) {
    return s.kolor[a] == s.kolor[b] && s.specjal[a] <= 9 && s.specjal[b] <= 9;
}

// Balls converted in this landing carry negative kinds and may not join a group yet.
bool groupable(const State& s, int p) {
    return s.specjal[p] >= 0 && s.specjal[p] <= 9;
}

}  // namespace

void mark_refresh(State& s) {
    if (!s.aktualizacja_parowania || s.ruchx == 0) {
        return;
    }
    s.aktualizacja_parowania = false;
    const float reach = static_cast<float>(2 * s.r[1] + 7);
    for (int i = 1; i < s.k; ++i) {
        for (int j = i + 1; j < s.k; ++j) {
            if (slot_distance(s, i, j) <= reach && s.x[i] > 30 && s.parowanie[i] <= 2 && s.parowanie[j] <= 2) {
                if (matchable_pair(s, i, j)) {
                    s.parowanie[i] = 2;
                    s.parowanie[j] = 2;
                }
            } else if (s.parowanie[i] <= 3) {
                // Every failing pair clears i again: only the latest pair of i keeps the mark.
                s.parowanie[i] = 0;
            }
        }
    }
}

void landing_repair(State& s) {
    const float reach = static_cast<float>(2 * s.r[1] + 9);
    for (int m = 1; m < s.k; ++m) {
        for (int n = m + 1; n < s.k; ++n) {
            if (slot_distance(s, m, n) <= reach && s.x[m] > 30 && s.y[m] > 0 && s.parowanie[n] <= 3 &&
                s.parowanie[m] <= 3 && matchable_pair(s, m, n)) {
                s.parowanie[m] = 2;
                s.parowanie[n] = 2;
            }
        }
    }
}

void group_test(State& s) {
    const int k = s.k;
    const float reach = static_cast<float>(2 * s.r[1] + 9);
    for (int pass = 0; pass < 2; ++pass) {
        for (int p = 1; p < k; ++p) {
            if (slot_distance(s, k, p) <= reach && s.x[p] > 35 && s.kolor[p] == s.kolor[k] && groupable(s, p) &&
                s.parowanie[p] <= 3) {
                if (s.parowanie[p] >= 2) {
                    s.parowanie[k] = 3;
                    s.parowanie[p] = 3;
                } else if (s.parowanie[k] <= 1) {
                    s.parowanie[k] = 2;
                    s.parowanie[p] = 2;
                } else {
                    s.parowanie[k] = 3;
                    s.parowanie[p] = 3;
                }
            }
        }
        // Only a doomed new ball gets the second pass, which dooms its remaining partners.
        if (s.parowanie[k] <= 2) {
            return;
        }
    }
}

void group_flood(State& s) {
    const float reach = static_cast<float>(2 * (s.r[1] + 5));
    // The pass count is part of the rules: a longer chain of one colour stays unreached.
    for (int pass = 0; pass < 24; ++pass) {
        for (int m = 1; m < s.k; ++m) {
            if (s.parowanie[m] != 3) {
                continue;
            }
            for (int p = 1; p < s.k; ++p) {
                if (p != m && slot_distance(s, m, p) <= reach && s.x[p] > 0 && s.y[p] > 0 &&
                    s.kolor[p] == s.kolor[m] && groupable(s, p) && s.parowanie[p] <= 2) {
                    s.parowanie[p] = 3;
                }
            }
        }
    }
}

}  // namespace bublarium
