#include "menus/wheel.hpp"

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
        circle.top = circle.rotation == 45;
        s.lvl[n] = circle.top;
        if (circle.top) {
            s.wyj_e = n;
            wheel.runda = "Runda: " + std::to_string(n);
            wheel.round = n;
        }
    }
}

}  // namespace bublarium
