#include "menus/wheel.hpp"

#include <algorithm>
#include <cmath>

namespace bublarium {

void start_wheel(State& s, int count) {
    for (int n = count; n >= 1; --n) {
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

// A circle this many steps on from the wheel's starting place stands at the top: at (1 × 15 + 30)°.
constexpr float top_step = 1;

// The step of round n's circle while `menu_pos` is where it is; a whole number at rest.
float circle_step(const State& s, int n) { return n + s.menu_pos - s.menu_start + 1; }

// Fewer rounds than the ring holds are spread evenly around it, each at the step nearest the top among
// those that bring its round there (one more on the right of the top when their number is even). The last
// round and the first stand side by side, and a circle that turns out past the bottom comes in again on
// its other side.
float folded_step(float step, int count) {
    const float first = top_step - static_cast<float>(count - 1) / 2;
    return step - static_cast<float>(count) * std::floor((step - first) / static_cast<float>(count));
}

// The round at the top while `menu_pos` stands on the whole step `position`.
int round_at_top(const State& s, int position, int count) {
    const int from_zero = (s.menu_start - position - 1) % count;
    return (from_zero + count) % count + 1;
}

}  // namespace

float circle_spacing(int count) { return 360.f / static_cast<float>(count); }

float circle_rotation(const State& s, int n, int count) {
    float angle = 0;
    if (count < round_count) {
        // Whole steps from the top times the spacing: the round at the top stands there exactly.
        angle = top_rotation + (folded_step(circle_step(s, n), count) - top_step) * circle_spacing(count);
    } else {
        // The 24 rounds fill the ring, where the normalisation alone brings round 1 after round 24.
        angle = circle_step(s, n) * 15 + 30;
    }
    float rotation = static_cast<float>(std::fmod(angle, 360));
    if (rotation < 0) {
        rotation += 360.f;
    }
    return rotation;
}

void select_round(State& s, Wheel& wheel) {
    for (int n = 1; n <= wheel.shown; ++n) {
        WheelCircle& circle = wheel.circles[n - 1];
        circle.rotation = circle_rotation(s, n, wheel.shown);
        circle.unlocked = s.wybor_lvl[n];
        circle.top = circle.rotation == top_rotation;
        s.lvl[n] = circle.top;
        if (circle.top) {
            s.wyj_e = n;
            wheel.runda = "Runda: " + std::to_string(n);
            wheel.round = n;
        }
    }
    std::fill(s.lvl.begin() + wheel.shown + 1, s.lvl.end(), false);
}

bool wheel_at_rest(const State& s) { return s.menu_pos == std::round(s.menu_pos); }

void keep_selection(State& s, int count) {
    if (std::any_of(s.lvl.begin() + 1, s.lvl.end(), [](bool top) { return top; })) {
        return;
    }
    if (s.wyj_e > count) {
        // The last round was won and the wheel turned before it selected again: the last was at the top last.
        s.wyj_e = count;
    } else if (s.wyj_e < 1) {
        // The wheel turned in its very first frame: the round at its starting step was at the top.
        s.wyj_e = round_at_top(s, 0, count);
    }
    s.lvl[s.wyj_e] = true;
}

}  // namespace bublarium
