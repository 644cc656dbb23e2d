/*
 * Applies the special kinds around one landing. kind_changes marks the converted neighbours of the
 * new ball with negative kinds, and kind_cleanup turns those back to plain once their hold code is
 * sinking or above. pay_kind_reward sets przenikanie and the shot slot's question kind, which
 * knock_off and question_colour then act on.
 */
#include "resolution/special_balls.hpp"

#include "ground/codes.hpp"
#include "ground/distance.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium {

void kind_changes(State& s) {
    const int k = s.k;
    // The reach takes in direct neighbours with some slack: a radius of 12 gives 2*12+9 = 33
    // pixels.
    const float reach = static_cast<float>(2 * s.r[1] + 9);
    for (int spec = 1; spec < k; ++spec) {
        if (slot_distance(s, k, spec) > reach || s.x[spec] <= board_left) {
            continue;
        }
        // Negative kinds keep a converted ball out of this landing's group.
        switch (s.specjal[spec]) {
            case specjal_egg_two_hits: s.specjal[spec] = specjal_egg_one_hit; break;
            case specjal_egg_one_hit: s.specjal[spec] = -specjal_egg_one_hit; break;
            case specjal_ice: s.specjal[spec] = -specjal_ice; break;
            // The ball takes the new ball's colour, and its kind turns negative, so the sleeper
            // test below never applies to it.
            case specjal_universal:
                s.kolor[spec] = s.kolor[k];
                s.specjal[spec] = -specjal_universal;
                break;
            default: break;
        }
        // A sleeper wakes only next to a ball of its own colour; other kinds are checked again
        // here after the switch.
        if (s.kolor[k] == s.kolor[spec] && s.specjal[spec] == specjal_sleeping) {
            s.specjal[spec] = -specjal_sleeping;
        }
    }
}

void kind_cleanup(State& s) {
    for (int a = 1; a < s.k; ++a) {
        if (s.specjal[a] < 0 && s.laczenie[a] >= laczenie_sinking) {
            s.specjal[a] = specjal_plain;
        }
    }
}

void knock_off(State& s) {
    if (!s.przenikanie) {
        return;
    }
    // The reach is shorter than touching: a radius of 12 gives 2*(12-3) = 18 pixels from the
    // shot's centre.
    const float reach = static_cast<float>(2 * (s.r[1] - 3));
    for (int i = 1; i < s.k; ++i) {
        if (slot_distance(s, shot_slot, i) <= reach && s.laczenie[i] != laczenie_falling) {
            s.laczenie[i] = laczenie_falling;
        }
    }
}

void question_colour(State& s) {
    if (s.specjal[shot_slot] == specjal_question) {
        s.kolor[shot_slot] = kolor_question;
    }
}

void pay_kind_reward(State& s, int i) {
    switch (s.specjal[i]) {
        case specjal_target:
            // A target also adds three to bonus, so the guide line of aim_help stays hidden while
            // it lasts.
            s.bonus += 3;
            s.score += 3;
            break;
        case specjal_pass_through:
            s.przenikanie = true;
            s.score += 5;
            break;
        case specjal_question:
            // Marks the shot slot so that question_colour later gives the shot the question
            // colour.
            s.specjal[shot_slot] = specjal_question;
            s.score += 5;
            break;
        default: break;
    }
}

}  // namespace bublarium
