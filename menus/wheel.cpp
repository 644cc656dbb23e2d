#include "menus/wheel.hpp"

#include <algorithm>
#include <cmath>

namespace bublarium {

void start_wheel(State& s) {
    for (int n = round_count; n >= 1; --n) {
        if (s.wybor_lvl[n]) {
            s.menu_start = n;
            return;
        }
    }
}

void turn_right(State& s) {
    if (s.menu_rotacja >= s.menu_pos - 3) {
        s.menu_rotacja -= 1;
    }
}

void turn_left(State& s) {
    if (s.menu_rotacja <= s.menu_pos + 3) {
        s.menu_rotacja += 1;
    }
}

// Rounding to tenths in double keeps `menu_pos` landing exactly on whole numbers.
void animate_wheel(State& s) {
    if (s.menu_rotacja > s.menu_pos) {
        s.menu_pos = static_cast<float>(std::round((s.menu_pos + 0.1) * 10) / 10);
    }
    if (s.menu_pos > s.menu_rotacja) {
        s.menu_pos = static_cast<float>(std::round((s.menu_pos - 0.1) * 10) / 10);
    }
}

namespace {

// The round at the top while `menu_pos` stands on the whole step `position`.
int round_at_top(const State& s, int position) {
    const int from_zero = (s.menu_start - position - 1) % round_count;
    return (from_zero + round_count) % round_count + 1;
}

}  // namespace

float circle_rotation(const State& s, int n) {
    const float angle = (n + s.menu_pos - s.menu_start + 1) * 15 + 30;
    float rotation = static_cast<float>(std::fmod(angle, 360));
    if (rotation < 0) {
        rotation += 360.f;
    }
    return rotation;
}

void select_round(State& s, Wheel& wheel) {
    for (int n = 1; n <= round_count; ++n) {
        WheelCircle& circle = wheel.circles[n - 1];
        circle.rotation = circle_rotation(s, n);
        circle.unlocked = s.wybor_lvl[n];
        circle.top = circle.rotation == top_rotation;
        s.lvl[n] = circle.top;
        if (circle.top) {
            s.wyj_e = n;
            wheel.runda = "Runda: " + std::to_string(n);
            wheel.round = n;
        }
    }
}

bool wheel_at_rest(const State& s) { return s.menu_pos == std::round(s.menu_pos); }

void keep_selection(State& s) {
    if (std::any_of(s.lvl.begin() + 1, s.lvl.end(), [](bool top) { return top; })) {
        return;
    }
    if (s.wyj_e > round_count) {
        // Round 24 was won and the wheel turned before it selected again: 24 was at the top last.
        s.wyj_e = round_count;
    } else if (s.wyj_e < 1) {
        // The wheel turned in its very first frame: the round at its starting step was at the top.
        s.wyj_e = round_at_top(s, 0);
    }
    s.lvl[s.wyj_e] = true;
}

}  // namespace bublarium
