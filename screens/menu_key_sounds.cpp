/*
 * Picks the menu sounds of a frame's key presses before the menus take the frame. An Enter on the
 * wheel is only remembered; `stepped`, called once the menus have taken the frame, makes it a
 * confirm or the locked sound.
 */
#include "screens/menu_key_sounds.hpp"

namespace bublarium {

std::vector<sounds::Sound> MenuKeySounds::hear(const AppInput& input, bool wheel) {
    std::vector<sounds::Sound> heard;
    for (const AppEvent& event : input.events) {
        if (event.type != AppEventType::KeyPressed) continue;
        switch (event.key) {
            case AppKey::Up:
            case AppKey::Down:
                // In a list Up and Down move the choice; on the wheel Left and Right do.
                if (!wheel) heard.push_back(sounds::Sound::menu_move);
                break;
            case AppKey::Left:
            case AppKey::Right:
                if (wheel) heard.push_back(sounds::Sound::menu_move);
                break;
            case AppKey::Escape: heard.push_back(sounds::Sound::menu_move); break;
            case AppKey::F: heard.push_back(sounds::Sound::menu_confirm); break;
            case AppKey::Enter:
                if (wheel) {
                    // Whether this Enter started a round is known only after the menus have taken
                    // the frame.
                    enter_in_wheel_ = true;
                } else {
                    heard.push_back(sounds::Sound::menu_confirm);
                }
                break;
            default: break;
        }
    }
    return heard;
}

std::optional<sounds::Sound> MenuKeySounds::stepped(bool menus_open) {
    if (!enter_in_wheel_) return std::nullopt;
    enter_in_wheel_ = false;
    // Menus still open after an Enter mean the chosen round was locked.
    return menus_open ? sounds::Sound::menu_locked : sounds::Sound::menu_confirm;
}

}  // namespace bublarium
