// One frame's input to the whole game, as the window or the page reads it: the field pixel under the
// pointer and the frame's events in order. Each screen takes from it what it understands.
#pragma once

#include <vector>

#include "game/frame_input.hpp"
#include "menus/menu_screen.hpp"

namespace bublarium {

// A key's release matters only to aiming by keys, which turns the cannon while a key is held.
enum class AppEventType { Closed, KeyPressed, KeyReleased, MouseMoved, MousePressed, Other };
enum class AppKey { Escape, P, Enter, Space, D, F, Up, Down, Left, Right, Shift, S, H, Other };
enum class MouseButton { left, other };

struct AppEvent {
    AppEventType type = AppEventType::Other;
    AppKey key = AppKey::Other;
    MouseButton button = MouseButton::left;
    FieldPoint point;  // the field pixel of a mouse event
    bool shift = false;  // a key event's Shift, held as the key went down
};

struct AppInput {
    FieldPoint mouse;  // the field pixel under the pointer as the frame starts
    std::vector<AppEvent> events;

    bool closed() const;
    bool pressed(AppKey key) const;
};

// What a round in play sees: the keys of play, any mouse button as a press.
FrameInput game_input(const AppInput& input);
// What the menus see: their keys, the pointer's moves and left clicks.
std::vector<MenuEvent> menu_events(const AppInput& input);

}  // namespace bublarium
