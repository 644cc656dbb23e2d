#include "menus/main_menu.hpp"

#include <algorithm>

#include "ground/state.hpp"
#include "menus/progress_file.hpp"

namespace bublarium {

// Enter on the highlighted entry; nothing while the menu stays open.
std::optional<MainMenuEnd> MainMenu::enter() {
    switch (menu_wybor_) {
        case entry_play:
            if (s_.kontynuacja) {
                s_.kontynuacja = false;
                return MainMenuEnd::closed;
            }
            return MainMenuEnd::round_menu;
        case entry_rounds: s_.kontynuacja = false; return MainMenuEnd::round_menu;
        case entry_reset:
            std::fill(s_.wybor_lvl.begin() + 2, s_.wybor_lvl.end(), false);
            s_.kontynuacja = false;
            return MainMenuEnd::round_menu;
        case entry_legend: legenda_ = true; return std::nullopt;
        default: save_progress(rounds_, s_.wybor_lvl); return MainMenuEnd::process_end;
    }
}

std::optional<MainMenuEnd> MainMenu::escape() {
    if (legenda_) {
        legenda_ = false;
    } else if (menu_wybor_ == entry_quit) {
        return MainMenuEnd::process_end;
    } else {
        menu_wybor_ = entry_quit;
    }
    return std::nullopt;
}

// Pointing at an entry highlights it, as the arrow keys would; the legend covers the entries.
void MainMenu::point(FieldPoint at) {
    if (const int entry = entry_at(at); entry != 0 && !legenda_) {
        menu_wybor_ = entry;
    }
}

// A click on an entry chooses it as Enter would; a click anywhere else on the legend closes it.
std::optional<MainMenuEnd> MainMenu::click(FieldPoint at) {
    if (on_how_to_play_label(at)) {
        return MainMenuEnd::how_to_play;
    }
    if (legenda_) {
        legenda_ = false;
        return std::nullopt;
    }
    const int entry = entry_at(at);
    if (entry == 0) {
        return std::nullopt;
    }
    menu_wybor_ = entry;
    return enter();
}

std::optional<MainMenuEnd> MainMenu::handle(const MenuEvent& event) {
    switch (event.type) {
        case MenuEventType::KeyPressed: return press(event.key);
        case MenuEventType::MouseMoved: point(event.point); return std::nullopt;
        case MenuEventType::Clicked: return click(event.point);
        default: return std::nullopt;
    }
}

std::optional<MainMenuEnd> MainMenu::press(MenuKey key) {
    switch (key) {
        case MenuKey::F: std::fill(s_.wybor_lvl.begin() + 1, s_.wybor_lvl.end(), true); return MainMenuEnd::round_menu;
        case MenuKey::H: return MainMenuEnd::how_to_play;
        case MenuKey::Escape: return escape();
        case MenuKey::Enter: return enter();
        case MenuKey::Down:
            menu_wybor_ += 1;
            if (menu_wybor_ > entry_count) {
                menu_wybor_ = entry_play;
            }
            return std::nullopt;
        case MenuKey::Up:
            menu_wybor_ -= 1;
            if (menu_wybor_ <= 0) {
                menu_wybor_ = entry_count;
            }
            return std::nullopt;
        default: return std::nullopt;
    }
}

}  // namespace bublarium
