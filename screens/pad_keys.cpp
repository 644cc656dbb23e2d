/*
 * Turns pad readings into key events by comparing each reading with the last one, so a button held
 * across readings gives one press and, later, one release. It also maps the stick's sideways lean
 * to a turn of the cannon.
 */
#include "screens/pad_keys.hpp"

#include <cmath>

namespace bublarium {
namespace {

struct PadButton {
    bool PadState::*held;
    AppKey key;
};

// Member pointers let one loop compare each button of two readings.
constexpr PadButton pad_buttons[] = {
    {&PadState::left, AppKey::Left}, {&PadState::right, AppKey::Right}, {&PadState::up, AppKey::Up},
    {&PadState::down, AppKey::Down}, {&PadState::a, AppKey::Enter},     {&PadState::b, AppKey::Escape},
    {&PadState::start, AppKey::P},
};

}  // namespace

double stick_turn(const PadState& pad) {
    const double lean = std::fabs(pad.stick_x);
    if (lean < stick_dead_zone) return 0;
    // Scales the lean beyond the dead zone to 0..1: a lean of 0.625 gives (0.625 - 0.25) / 0.75 =
    // 0.5.
    const double turn = std::fmin((lean - stick_dead_zone) / (1 - stick_dead_zone), 1.0);
    return pad.stick_x < 0 ? -turn : turn;
}

// The first reading is compared with a pad left alone, so buttons already held then give presses.
void PadKeys::add_events(const PadState& now, std::vector<AppEvent>& events) {
    for (const PadButton& button : pad_buttons) {
        if (now.*button.held == last_.*button.held) continue;
        AppEvent event;
        event.type = now.*button.held ? AppEventType::KeyPressed : AppEventType::KeyReleased;
        event.key = button.key;
        events.push_back(event);
    }
    last_ = now;
}

}  // namespace bublarium
