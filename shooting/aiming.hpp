// Turns the mouse position into the cannon angle `stan`.
#pragma once

namespace bublarium {

struct State;

// Angle in degrees, 25..155, of a mouse at window position (mouse_x, mouse_y) from a cannon at
// (cannon_x, cannon_y).
float aim_angle_from(float cannon_x, float cannon_y, int mouse_x, int mouse_y);
// The same from the state's cannon.
float aim_angle(const State& s, int mouse_x, int mouse_y);

void aim(State& s, int mouse_x, int mouse_y);

}  // namespace bublarium
