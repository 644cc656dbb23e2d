/*
 * Turns the arrow keys, the pad's stick and Up into the mouse point and the mouse press that play
 * reads. `steer` passes every event through, follows Shift and held Left and Right, and while
 * steering moves the aim angle and puts the frame's mouse on the arc at that angle. An Up adds a
 * mouse press right after itself, and its point is filled in once the frame's mouse is known. Any
 * mouse movement hands the aim back to the mouse, and the next key turn starts from the mouse's
 * own angle.
 */
#include "screens/keyboard_aim.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "ground/sine_cosine.hpp"
#include "shooting/aiming.hpp"

namespace bublarium {
namespace {

// The aim keeps its angles in degrees; `cosine` and `sine` take radians.
constexpr double degrees_per_radian = 180 / pi;

}  // namespace

// The game's own cosine and sine, so that the desktop and the page aim at the same pixels.
FieldPoint aim_arc_point(double angle) {
    const double radians = angle / degrees_per_radian;
    // Field y grows downward, so the sine is subtracted: at 90 degrees the point is
    // `aim_arc_radius` pixels straight above the cannon.
    return {static_cast<int>(std::lround(cannon_x + aim_arc_radius * cosine(radians))),
            static_cast<int>(std::lround(cannon_y - aim_arc_radius * sine(radians)))};
}

double aim_angle_at(FieldPoint point) {
    return aim_angle_from(static_cast<float>(cannon_x), static_cast<float>(cannon_y), point.x, point.y);
}

std::optional<FieldPoint> KeyboardAim::pointer() const {
    if (!aiming_) return std::nullopt;
    return aim_arc_point(angle_);
}

void KeyboardAim::switch_on(bool on) {
    on_ = on;
    if (!on) aiming_ = false;
}

void KeyboardAim::take_aim(FieldPoint mouse) {
    if (aiming_) return;
    // From where the mouse left the cannon, so that the first press turns it from there.
    angle_ = aim_angle_at(mouse);
    aiming_ = true;
}

void KeyboardAim::turn(double degrees) {
    // Left turns by positive degrees and Right by negative ones, so `lowest_aim_right` is the
    // lower bound and `lowest_aim_left` the upper.
    angle_ = std::clamp(angle_ + degrees, static_cast<double>(lowest_aim_right), static_cast<double>(lowest_aim_left));
}

KeyboardAim::HeldKey* KeyboardAim::held(AppKey key) {
    if (key == AppKey::Left) return &left_;
    if (key == AppKey::Right) return &right_;
    return nullptr;
}

void KeyboardAim::press(AppKey key, bool fine, FieldPoint mouse) {
    take_aim(mouse);
    const double step = fine ? fine_aim_step : aim_step;
    turn(key == AppKey::Left ? step : -step);
}

AppInput KeyboardAim::steer(const AppInput& input, bool in_play, double stick) {
    const bool steering = on_ && in_play;
    // The mouse is kept and the events are built anew, so that fire presses can be put among them.
    AppInput seen{input.mouse, {}};
    std::vector<std::size_t> fires;
    for (const AppEvent& event : input.events) {
        seen.events.push_back(event);
        HeldKey* key = held(event.key);
        if (event.type == AppEventType::MouseMoved) {
            aiming_ = false;
        } else if (event.type == AppEventType::KeyReleased) {
            if (event.key == AppKey::Shift) shift_ = false;
            if (key != nullptr) key->down = false;
        } else if (event.type == AppEventType::KeyPressed) {
            if (event.key == AppKey::Shift) shift_ = true;
            if (event.key == AppKey::Up && steering) {
                // Up means nothing else in play; Space and Enter fire there already as keys.
                fires.push_back(seen.events.size());
                AppEvent fire;
                fire.type = AppEventType::MousePressed;
                seen.events.push_back(fire);
            }
            // A key repeated while held turns on steadily instead.
            if (key != nullptr && !key->down) {
                *key = {true, 0};
                if (steering) press(event.key, shift_ || event.shift, input.mouse);
            }
        }
    }
    if (steering) {
        const double held_step = shift_ ? fine_held_turn : held_turn;
        // The stick turns at the full held rate whatever Shift says; a stick at -1 (full left)
        // adds 1.5 degrees, the same way as Left.
        double turning = -stick * held_turn;
        // Frames are counted only while the key is down; past 12 of them, each frame adds the held
        // step. Both keys held cancel out.
        if (left_.down && ++left_.frames > hold_before_turning) turning += held_step;
        if (right_.down && ++right_.frames > hold_before_turning) turning -= held_step;
        if (turning != 0) {
            take_aim(input.mouse);
            turn(turning);
        }
        // While the mouse aims, the frame's mouse stays the player's own.
        if (aiming_) seen.mouse = aim_arc_point(angle_);
    }
    for (const std::size_t fire : fires) seen.events[fire].point = seen.mouse;
    return seen;
}

}  // namespace bublarium
