#include "menus/menu_pointer.hpp"

#include <cstdlib>

#include "ground/sine_cosine.hpp"
#include "ground/state.hpp"
#include "menus/main_menu.hpp"

namespace bublarium {
namespace {

constexpr float pi = 3.14159265f;
// The shake swings one way, then the other, every few frames.
constexpr int swing_frames = 3;

}  // namespace

int entry_at(FieldPoint point) {
    if (std::abs(point.x - entry_centre_x) > entry_half_width) {
        return 0;
    }
    for (int entry = 1; entry <= entry_count; ++entry) {
        const int centre_y = first_entry_centre_y + (entry - 1) * entry_spacing;
        if (std::abs(point.y - centre_y) <= entry_half_height) {
            return entry;
        }
    }
    return 0;
}

bool on_settings_label(FieldPoint point) {
    return point.x >= settings_label_left && point.x <= settings_label_right && point.y >= settings_label_top &&
           point.y <= settings_label_bottom;
}

bool on_how_to_play_label(FieldPoint point) {
    return point.x >= how_to_play_label_left && point.x <= how_to_play_label_right &&
           point.y >= how_to_play_label_top && point.y <= how_to_play_label_bottom;
}

FieldSpot circle_centre(float rotation) {
    const float from_top = (rotation - top_rotation) * pi / 180;
    // In floats, as the wheel was first drawn. The double sine and cosine rounded once put a centre at most an
    // ulp from where the C library's float ones did, and the same mouse points fall in each circle.
    return {wheel_centre + wheel_ring_radius * static_cast<float>(sine(from_top)),
            wheel_centre - wheel_ring_radius * static_cast<float>(cosine(from_top))};
}

FieldSpot circle_name_centre(float rotation) {
    const FieldSpot circle = circle_centre(rotation);
    const float inward = wheel_name_inset / wheel_ring_radius;
    return {circle.x + (wheel_centre - circle.x) * inward, circle.y + (wheel_centre - circle.y) * inward};
}

int circle_at(const Wheel& wheel, FieldPoint point) {
    for (int n = 1; n <= wheel.shown; ++n) {
        const FieldSpot centre = circle_centre(wheel.circles[n - 1].rotation);
        const float dx = static_cast<float>(point.x) + 0.5f - centre.x;
        const float dy = static_cast<float>(point.y) + 0.5f - centre.y;
        if (dx * dx + dy * dy <= wheel_circle_radius * wheel_circle_radius) {
            return n;
        }
    }
    return 0;
}

// Round n stands at the top on every step congruent to menu_start - n modulo the rounds on the wheel; the
// nearest such step to the wheel's present target is taken, so a click never sends the wheel more than
// half a turn. Left raises the step. On the full ring the round straight below the top goes Left; a wheel
// of fewer rounds has its one more circle on the right of the top (circle_rotation), which comes in Right.
int rotation_to(const State& s, int round, int count) {
    const int most_left = count == round_count ? count / 2 : (count - 1) / 2;
    int steps = (s.menu_start - round - s.menu_rotacja) % count;
    if (steps > most_left) steps -= count;
    if (steps <= most_left - count) steps += count;
    return s.menu_rotacja + steps;
}

void shake(Wheel& wheel, int round) {
    wheel.shaking = round;
    wheel.shake_left = shake_frames;
}

void shake_step(Wheel& wheel) {
    if (wheel.shake_left > 0) {
        --wheel.shake_left;
    }
}

float shake_offset(const Wheel& wheel, int round) {
    if (round != wheel.shaking || wheel.shake_left == 0) {
        return 0;
    }
    const float side = (wheel.shake_left / swing_frames) % 2 == 0 ? 1.0f : -1.0f;
    return side * shake_degrees * static_cast<float>(wheel.shake_left) / shake_frames;
}

}  // namespace bublarium
