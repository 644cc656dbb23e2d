// Turns the mouse position into the cannon angle `stan`.
#pragma once

namespace bublarium {

struct State;

// Angle in degrees, 25..155, of a mouse at window position (mouse_x, mouse_y).
float aim_angle(const State& s, int mouse_x, int mouse_y);

void aim(State& s, int mouse_x, int mouse_y);

}  // namespace bublarium
