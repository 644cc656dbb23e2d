// One frame's input: where the mouse is and that frame's events, in order.
#pragma once

#include <vector>

namespace bublarium {

enum class EventType { Closed, MouseMoved, MouseButtonPressed, KeyPressed, Other };
enum class Key { Escape, P, Enter, Space, D, Other };

struct Event {
    EventType type = EventType::Other;
    Key key = Key::Other;
};

struct MousePosition {
    int x = 0;
    int y = 0;
};

// Taken from the window or the simulator's script before the frame, so that nothing else the player
// does reaches the frame. The events are not capped: a busy mouse sends many in one frame.
struct FrameInput {
    MousePosition mouse;  // relative to the game window; aiming reads it every running frame
    std::vector<Event> events;
};

}  // namespace bublarium
