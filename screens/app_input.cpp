/*
 * Turns one frame of window input into what play and the menus each read. Each keeps one converted
 * event for every raw event, in order, and maps the keys it does not use to Other.
 */
#include "screens/app_input.hpp"

#include <algorithm>

namespace bublarium {
namespace {

// Only the keys play reacts to keep their name; arrows, F, S, H and Shift become Key::Other.
Key game_key(AppKey key) {
    switch (key) {
        case AppKey::Escape: return Key::Escape;
        case AppKey::P: return Key::P;
        case AppKey::Enter: return Key::Enter;
        case AppKey::Space: return Key::Space;
        case AppKey::D: return Key::D;
        default: return Key::Other;
    }
}

MenuKey menu_key(AppKey key) {
    switch (key) {
        case AppKey::F: return MenuKey::F;
        case AppKey::S: return MenuKey::S;
        case AppKey::H: return MenuKey::H;
        case AppKey::Escape: return MenuKey::Escape;
        case AppKey::Enter: return MenuKey::Enter;
        case AppKey::Up: return MenuKey::Up;
        case AppKey::Down: return MenuKey::Down;
        case AppKey::Left: return MenuKey::Left;
        case AppKey::Right: return MenuKey::Right;
        default: return MenuKey::Other;
    }
}

// A key's release and any unknown event give a default Event, so the event count still matches the
// input.
Event game_event(const AppEvent& event) {
    switch (event.type) {
        case AppEventType::Closed: return {EventType::Closed, Key::Other};
        case AppEventType::KeyPressed: return {EventType::KeyPressed, game_key(event.key)};
        case AppEventType::MouseMoved: return {EventType::MouseMoved, Key::Other};
        // Any mouse button shoots; the button field is not looked at here.
        case AppEventType::MousePressed: return {EventType::MouseButtonPressed, Key::Other};
        case AppEventType::KeyReleased:
        case AppEventType::Other: break;
    }
    return {};
}

MenuEvent menu_event(const AppEvent& event) {
    switch (event.type) {
        case AppEventType::KeyPressed: return {MenuEventType::KeyPressed, menu_key(event.key), {}};
        case AppEventType::MouseMoved: return {MenuEventType::MouseMoved, MenuKey::Other, event.point};
        case AppEventType::MousePressed:
            // Only the left button clicks a menu entry; other buttons fall through to a default
            // MenuEvent.
            if (event.button == MouseButton::left) return {MenuEventType::Clicked, MenuKey::Other, event.point};
            break;
        default: break;
    }
    return {};
}

}  // namespace

bool AppInput::closed() const {
    return std::any_of(events.begin(), events.end(), [](const AppEvent& e) { return e.type == AppEventType::Closed; });
}

// Only a press matches, whatever the Shift flag; a release of the same key does not.
bool AppInput::pressed(AppKey key) const {
    return std::any_of(events.begin(), events.end(),
                       [key](const AppEvent& e) { return e.type == AppEventType::KeyPressed && e.key == key; });
}

FrameInput game_input(const AppInput& input) {
    FrameInput frame;
    // The pointer is read as the frame starts; each event's own point is not passed on to play.
    frame.mouse = {input.mouse.x, input.mouse.y};
    for (const AppEvent& event : input.events) {
        frame.events.push_back(game_event(event));
    }
    return frame;
}

std::vector<MenuEvent> menu_events(const AppInput& input) {
    std::vector<MenuEvent> events;
    for (const AppEvent& event : input.events) {
        events.push_back(menu_event(event));
    }
    return events;
}

}  // namespace bublarium
