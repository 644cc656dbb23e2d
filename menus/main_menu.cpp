#include "menus/main_menu.hpp"

#include <algorithm>
#include <optional>

#include "ground/state.hpp"
#include "menus/menu_pointer.hpp"
#include "menus/menu_screen.hpp"
#include "menus/progress_file.hpp"

namespace bublarium {
namespace {

struct MainMenu {
    State& s;
    MenuScreen& screen;
    const RoundsInPlay& rounds;
    int menu_wybor = entry_play;
    bool legenda = false;

    MainMenuEnd to_round_menu() {
        screen.close_window();
        return MainMenuEnd::round_menu;
    }

    MainMenuEnd end_process() {
        screen.end_process(1);
        return MainMenuEnd::process_end;
    }

    // Enter on the highlighted entry; nothing while the menu stays open.
    std::optional<MainMenuEnd> enter() {
        switch (menu_wybor) {
            case entry_play:
                if (s.kontynuacja) {
                    s.kontynuacja = false;
                    screen.close_window();
                    return MainMenuEnd::closed;
                }
                return to_round_menu();
            case entry_rounds: s.kontynuacja = false; return to_round_menu();
            case entry_reset:
                std::fill(s.wybor_lvl.begin() + 2, s.wybor_lvl.end(), false);
                s.kontynuacja = false;
                return to_round_menu();
            case entry_legend: legenda = true; return std::nullopt;
            default: save_progress(rounds, s.wybor_lvl); return end_process();
        }
    }

    std::optional<MainMenuEnd> escape() {
        if (legenda) {
            legenda = false;
        } else if (menu_wybor == entry_quit) {
            return end_process();
        } else {
            menu_wybor = entry_quit;
        }
        return std::nullopt;
    }

    // Pointing at an entry highlights it, as the arrow keys would; the legend covers the entries.
    void point(FieldPoint at) {
        if (const int entry = entry_at(at); entry != 0 && !legenda) {
            menu_wybor = entry;
        }
    }

    // A click on an entry chooses it as Enter would; a click anywhere on the legend closes it.
    std::optional<MainMenuEnd> click(FieldPoint at) {
        if (legenda) {
            legenda = false;
            return std::nullopt;
        }
        const int entry = entry_at(at);
        if (entry == 0) {
            return std::nullopt;
        }
        menu_wybor = entry;
        return enter();
    }

    // The end of the menu, or nothing when the event leaves it open.
    std::optional<MainMenuEnd> handle(const MenuEvent& event) {
        switch (event.type) {
            case MenuEventType::KeyPressed: return press(event.key);
            case MenuEventType::MouseMoved: point(event.point); return std::nullopt;
            case MenuEventType::Clicked: return click(event.point);
            default: return std::nullopt;
        }
    }

    // The end of the menu, or nothing when the key leaves it open.
    std::optional<MainMenuEnd> press(MenuKey key) {
        switch (key) {
            case MenuKey::F: std::fill(s.wybor_lvl.begin() + 1, s.wybor_lvl.end(), true); return to_round_menu();
            case MenuKey::Escape: return escape();
            case MenuKey::Enter: return enter();
            case MenuKey::Down:
                menu_wybor += 1;
                if (menu_wybor > entry_count) {
                    menu_wybor = entry_play;
                }
                return std::nullopt;
            case MenuKey::Up:
                menu_wybor -= 1;
                if (menu_wybor <= 0) {
                    menu_wybor = entry_count;
                }
                return std::nullopt;
            default: return std::nullopt;
        }
    }
};

}  // namespace

MainMenuEnd run_main_menu(State& s, MenuScreen& screen, const RoundsInPlay& rounds) {
    MainMenu menu{s, screen, rounds};
    screen.open_main_menu();
    while (screen.window_open()) {
        MenuEvent zdarzenie;
        while (screen.poll_event(zdarzenie)) {
            if (zdarzenie.type == MenuEventType::Closed) {
                screen.close_window();
            } else if (const std::optional<MainMenuEnd> end = menu.handle(zdarzenie)) {
                return *end;
            }
        }
        if (screen.window_open()) {
            screen.draw_main_menu(menu.menu_wybor, menu.legenda);
        }
    }
    return MainMenuEnd::closed;
}

}  // namespace bublarium
