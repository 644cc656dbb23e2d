/*
 * Keeps the page between 1 and how_to_play_pages and tells the caller when an event leaves the
 * pages.
 */
#include "menus/how_to_play.hpp"

namespace bublarium {

bool HowToPlay::handle(const MenuEvent& event) {
    switch (event.type) {
        case MenuEventType::KeyPressed: return press(event.key);
        case MenuEventType::Clicked: return turn_on();
        default: return false;
    }
}

bool HowToPlay::press(MenuKey key) {
    switch (key) {
        case MenuKey::Escape: return true;
        case MenuKey::Enter: return turn_on();
        // Right and Left stop at the first and last pages rather than wrapping or leaving.
        case MenuKey::Right:
            if (page_ < how_to_play_pages) ++page_;
            return false;
        case MenuKey::Left:
            if (page_ > 1) --page_;
            return false;
        default: return false;
    }
}

// Turning on from the last page leaves; from any other page it moves one page forward and stays.
bool HowToPlay::turn_on() {
    if (page_ == how_to_play_pages) return true;
    ++page_;
    return false;
}

}  // namespace bublarium
