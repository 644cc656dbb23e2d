#include "resolution/special_balls.hpp"

#include "ground/distance.hpp"
#include "ground/state.hpp"

namespace bublarium {

void kind_changes(State& s) {
    const int k = s.k;
    const float reach = static_cast<float>(2 * s.r[1] + 9);
    for (int spec = 1; spec < k; ++spec) {
        if (slot_distance(s, k, spec) > reach || s.x[spec] <= 35) {
            continue;
        }
        // Negative kinds keep a converted ball out of this landing's group.
        switch (s.specjal[spec]) {
            case 13: s.specjal[spec] = 12; break;
            case 12: s.specjal[spec] = -12; break;
            case 11: s.specjal[spec] = -11; break;
            case 15:
                s.kolor[spec] = s.kolor[k];
                s.specjal[spec] = -15;
                break;
            default: break;
        }
        if (s.kolor[k] == s.kolor[spec] && s.specjal[spec] == 14) {
            s.specjal[spec] = -14;
        }
    }
}

void kind_cleanup(State& s) {
    for (int a = 1; a < s.k; ++a) {
        if (s.specjal[a] < 0 && s.laczenie[a] >= 2) {
            s.specjal[a] = 0;
        }
    }
}

void knock_off(State& s) {
    if (!s.przenikanie) {
        return;
    }
    const float reach = static_cast<float>(2 * (s.r[1] - 3));
    for (int i = 1; i < s.k; ++i) {
        if (slot_distance(s, shot_slot, i) <= reach && s.laczenie[i] != 1) {
            s.laczenie[i] = 1;
        }
    }
}

void question_colour(State& s) {
    if (s.specjal[shot_slot] == 4) {
        s.kolor[shot_slot] = 10;
    }
}

void pay_kind_reward(State& s, int i) {
    switch (s.specjal[i]) {
        case 2:
            s.bonus += 3;
            s.score += 3;
            break;
        case 3:
            s.przenikanie = true;
            s.score += 5;
            break;
        case 4:
            s.specjal[shot_slot] = 4;
            s.score += 5;
            break;
        default: break;
    }
}

}  // namespace bublarium
