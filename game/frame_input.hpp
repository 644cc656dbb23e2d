// One frame's input, as a tic command carries one tic's: where the mouse is and that frame's events in order.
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

// Filled by the window or the simulator's script before the frame, so a game can be recorded and
// replayed as these values alone. The events are unbounded: a busy mouse sends many in one frame.
struct FrameInput {
    MousePosition mouse;  // relative to the game window; aiming reads it every running frame
    std::vector<Event> events;
};

}  // namespace bublarium
