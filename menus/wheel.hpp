// The round wheel: its animation towards `menu_rotacja` and the round at its top.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ground/state.hpp"

namespace bublarium {

// A circle at this rotation stands straight above the wheel's centre: its round is the chosen one.
constexpr int top_rotation = 45;

// One small circle as the selection update left it.
struct WheelCircle {
    float rotation = 0;  // degrees, in [0, 360)
    bool unlocked = false;
    bool top = false;
};

struct Wheel {
    std::array<WheelCircle, round_count> circles{};  // rounds 1..24
    std::string runda = "Runda: 1";
    int round = 1;  // the round the text names
    std::string name;  // that round's own name, shown under the text
    // On a wheel of few rounds every round's name, beside its circle; empty on a fuller wheel.
    std::vector<std::string> names;
    int shown = round_count;  // circles on the wheel: rounds 1..shown, as many as the rounds in play
    // The locked round that shakes, and for how many more frames; only what the menu shows, no rule.
    int shaking = 0;
    int shake_left = 0;
};

// `menu_start` = the highest unlocked of the `count` rounds on the wheel; kept when none is unlocked.
void start_wheel(State& s, int count);
// Right turns towards the next higher round, Left back; at most four steps ahead of the animation.
void turn_right(State& s);
void turn_left(State& s);
// Moves `menu_pos` one tenth towards `menu_rotacja`.
void animate_wheel(State& s);
// Rotation of round n's circle on a wheel of `count` rounds, normalised into [0, 360) as the window
// library does it. The 24 rounds fill the ring 15 degrees apart; fewer are spread evenly around it, and
// the wheel turns through them alone: after the last comes the first again, as round 1 follows round 24.
float circle_rotation(const State& s, int n, int count);
// The degrees between neighbouring circles of a wheel of fewer than the 24 rounds.
float circle_spacing(int count);
// A wheel of at most this many rounds names each on the wheel, beside its circle: there is room for them.
constexpr int named_on_wheel_most = 6;
// Rewrites `lvl` for the round at the top of the wheel's `shown` rounds and, when there is one, `wyj_e`
// and the text; the rounds off the wheel are never selected.
void select_round(State& s, Wheel& wheel);
// Whether `menu_pos` stands on a whole step, where one round is at the top.
bool wheel_at_rest(const State& s);
// A wheel left while it turns has no round at the top; the round most recently there stays
// selected instead, so that no round is ever built from an empty selection, nor one past the `count`
// rounds on the wheel.
void keep_selection(State& s, int count);

}  // namespace bublarium
