#include "menus/main_menu.hpp"

#include <algorithm>

#include <filesystem>
#include <system_error>

#include "files/backup_copy.hpp"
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
        case entry_reset: question_.emplace(); return std::nullopt;
        case entry_legend: legenda_ = true; return std::nullopt;
        default: save_progress(rounds_, s_.wybor_lvl); return MainMenuEnd::process_end;
    }
}

// The progress as it was stays in a numbered copy beside its file, the way back from a mistaken reset; a
// copy that cannot be made leaves the progress as it is.
std::optional<MainMenuEnd> MainMenu::reset() {
    const std::string& path = rounds_.progress_path;
    std::error_code unknown;
    if (std::filesystem::exists(path, unknown)) {
        std::string why;
        const std::string copy = keep_numbered_copy(path, why);
        reset_copy_ = ResetCopy{path, copy, why};
        if (copy.empty()) return std::nullopt;
    }
    std::fill(s_.wybor_lvl.begin() + 2, s_.wybor_lvl.end(), false);
    s_.kontynuacja = false;
    return MainMenuEnd::round_menu;
}

void MainMenu::draw(MenuScreen& screen) const {
    screen.draw_main_menu(menu_wybor_, legenda_);
    if (question_) screen.draw_reset_question(question_->tak());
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
    if (on_settings_label(at)) return MainMenuEnd::settings;
    const int entry = entry_at(at);
    if (entry == 0) {
        return std::nullopt;
    }
    menu_wybor_ = entry;
    return enter();
}

std::optional<MainMenuEnd> MainMenu::handle(const MenuEvent& event) {
    if (question_) {
        const std::optional<bool> answer = question_->handle(event);
        if (!answer) return std::nullopt;
        question_.reset();
        return *answer ? reset() : std::nullopt;
    }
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
        case MenuKey::S: return MainMenuEnd::settings;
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
