// A gamepad as the keys it stands for: the d-pad is the arrow keys, A is Enter, B is Escape and Start is
// P, so that it drives the menus, the wheel and play as the keyboard does; the left stick turns the cannon.
#pragma once

#include <vector>

#include "screens/app_input.hpp"

namespace bublarium {

// One reading of a pad: its left stick's sideways lean, -1 (full left) to 1, and its buttons held.
struct PadState {
    double stick_x = 0;
    bool left = false;
    bool right = false;
    bool up = false;
    bool down = false;
    bool a = false;
    bool b = false;
    bool start = false;
};

// Where a pad is read: the window's joystick, or a test's own pad. No pad reads as one left alone.
class PadReader {
public:
    virtual ~PadReader() = default;
    virtual PadState read() = 0;
};

// A stick leaning less than this is at rest: worn sticks never quite come back to the middle.
constexpr double stick_dead_zone = 0.25;

// The stick's turn of the cannon, 0 within the dead zone, growing from there to 1 (or -1) at full lean.
double stick_turn(const PadState& pad);

class PadKeys {
public:
    // The key presses and releases of the buttons that went down or up since the last reading, added to
    // `events`.
    void add_events(const PadState& now, std::vector<AppEvent>& events);

private:
    PadState last_;
};

}  // namespace bublarium
