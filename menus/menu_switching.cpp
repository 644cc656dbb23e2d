/*
 * Runs the menus one frame at a time. Each event goes to the one menu that takes it: the settings
 * menu first, then the how-to-play pages (which open over the main menu and keep it), then the
 * main menu, and otherwise the round menu. The first event that ends or switches a menu also ends
 * the frame, so nothing is drawn in that frame. A frame whose events all pass lets an open round
 * menu finish its wheel step, then draws whichever menu is open.
 */
#include "menus/menu_switching.hpp"

#include "menus/progress_file.hpp"
#include "menus/wheel.hpp"

namespace bublarium {

Menus::Menus(State& s, MenuScreen& screen, const RoundsInPlay& rounds, MenusStart first)
    : s_(s), screen_(screen), rounds_(rounds) {
    open(first);
}

void Menus::open(MenusStart menu) {
    // Clearing all four first leaves only the requested menu held, so the checks in step and in
    // on_wheel see exactly one menu.
    main_.reset();
    round_.reset();
    settings_.reset();
    how_.reset();
    if (menu == MenusStart::main_menu) {
        main_.emplace(s_, rounds_);
        screen_.open_main_menu();
    } else {
        screen_.open_round_menu();
        round_.emplace(s_, rounds_);
    }
}

void Menus::open_settings() {
    main_.reset();
    settings_.emplace(screen_.settings(), screen_.settings_choices());
    screen_.open_settings();
}

MenusEnd Menus::back_to_game() {
    // Each round menu left with Escape owes one tail of its frame, and they all run, in order,
    // before the selection is kept for the game.
    for (; pending_tails_ > 0; --pending_tails_) {
        round_menu_tail(s_, rounds_.count);
    }
    keep_selection(s_, rounds_.count);
    return MenusEnd::back_to_game;
}

std::optional<MenusEnd> Menus::step(const std::vector<MenuEvent>& events) {
    // This stays false when an event switches menus and step returns early.
    drawn_ = false;
    for (const MenuEvent& event : events) {
        if (settings_) {
            const Settings before = settings_->settings();
            const bool back = settings_->handle(event);
            // The screen hears of the settings only when an event actually changed them.
            if (settings_->settings() != before) screen_.change_settings(settings_->settings());
            if (!back) continue;
            open(MenusStart::main_menu);
            return std::nullopt;
        }
        // The pages leave the main menu under them as it was: its entry, its legend.
        if (how_) {
            if (!how_->handle(event)) continue;
            how_.reset();
            screen_.open_main_menu();
            return std::nullopt;
        }
        if (main_) {
            const std::optional<MainMenuEnd> end = main_->handle(event);
            // The copy is taken after every event, so a reset's result is kept even when the same
            // event leaves the main menu.
            if (std::optional<ResetCopy> copy = main_->take_reset_copy()) reset_copy_ = std::move(copy);
            if (!end) continue;
            if (*end == MainMenuEnd::closed) return back_to_game();
            if (*end == MainMenuEnd::process_end) return MenusEnd::process_end;
            if (*end == MainMenuEnd::settings) {
                open_settings();
                return std::nullopt;
            }
            if (*end == MainMenuEnd::how_to_play) {
                how_.emplace();
                screen_.open_how_to_play();
                return std::nullopt;
            }
            open(MenusStart::round_menu);
            return std::nullopt;
        }
        const std::optional<RoundMenuEnd> end = round_->handle(event);
        if (!end) continue;
        if (*end == RoundMenuEnd::left) return back_to_game();
        // The Escaped frame's wheel work is put off until the game resumes, through back_to_game.
        ++pending_tails_;
        open(MenusStart::main_menu);
        return std::nullopt;
    }
    drawn_ = true;
    if (round_) {
        round_->finish_frame();
        round_->draw(screen_);
    } else if (settings_) {
        settings_->draw(screen_);
    } else if (how_) {
        how_->draw(screen_);
    } else {
        main_->draw(screen_);
    }
    return std::nullopt;
}

}  // namespace bublarium
