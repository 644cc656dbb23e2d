// Aiming without a mouse: Left and Right (or the pad) turn the cannon, Up fires. The rules only ever read
// the mouse, so the host turns the keys into the frame's mouse point on an arc around the cannon, and a
// fire into a mouse press: a replay records what the frame saw and plays back as it was played.
#pragma once

#include <optional>

#include "screens/app_input.hpp"

namespace bublarium {

// Degrees per press of Left or Right, and with Shift held.
constexpr double aim_step = 2.0;
constexpr double fine_aim_step = 0.5;
// A key held this many frames past its press turns the cannon steadily, by these degrees a frame.
constexpr int hold_before_turning = 12;
constexpr double held_turn = 1.5;
constexpr double fine_held_turn = 0.25;
// The distance from the cannon of the point aimed at: as far as the field allows at the lowest aims, so
// that one field pixel is a small part of a degree.
constexpr int aim_arc_radius = 180;

// The field pixel aimed at at `angle` degrees (counter-clockwise from pointing right), on the aim's arc.
FieldPoint aim_arc_point(double angle);
// The angle at which the cannon points at the field pixel `point`, within the aim's limits.
double aim_angle_at(FieldPoint point);

class KeyboardAim {
public:
    // Off, the keys and the stick leave the aim to the mouse and Up fires nothing.
    void switch_on(bool on);
    bool on() const { return on_; }
    // Whether the keys aim now; the mouse takes over as soon as it moves.
    bool aiming() const { return aiming_; }
    double angle() const { return angle_; }
    // Where the window and the page show the pointer of aiming by keys: the point aimed at while the keys
    // aim, for the mouse's pointer is hidden in play; nothing while the mouse aims.
    std::optional<FieldPoint> pointer() const;

    // The frame's input as play sees it. `in_play`: a round is shown, not a menu (keys held are followed
    // in the menus too, but turn nothing there). `stick`: the pad's turn, -1 (full left) to 1.
    AppInput steer(const AppInput& input, bool in_play, double stick = 0);

private:
    struct HeldKey {
        bool down = false;
        int frames = 0;
    };

    void take_aim(FieldPoint mouse);
    void turn(double degrees);
    void press(AppKey key, bool fine, FieldPoint mouse);
    HeldKey* held(AppKey key);

    bool on_ = true;
    bool aiming_ = false;
    double angle_ = 90;
    bool shift_ = false;
    HeldKey left_;
    HeldKey right_;
};

}  // namespace bublarium
