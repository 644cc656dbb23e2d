// The menus, `menu_glowne` (title screen), `menu` (round wheel) and `ustawienia` (settings, opened from the
// title screen and back to it), switching between each other one frame at a time on one screen; the
// how-to-play pages open over the title screen.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "menus/how_to_play.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_screen.hpp"
#include "menus/round_menu.hpp"
#include "menus/settings_menu.hpp"

namespace bublarium {

struct State;
struct RoundsInPlay;

enum class MenusStart { main_menu, round_menu };
// `back_to_game`: the outcome is in the shared state, where `lvl` always selects a round.
// `process_end`: the main menu's entry 5 or its double Escape ends the program with status 1.
enum class MenusEnd { back_to_game, process_end };

class Menus {
public:
    // Opens the first menu on the screen.
    Menus(State& s, MenuScreen& screen, const RoundsInPlay& rounds, MenusStart first);

    // One frame of the open menu: its events in order, then the rest of its frame and its drawing. A
    // switch to the other menu ends the frame there: the other menu opens, its first frame is the next.
    std::optional<MenusEnd> step(const std::vector<MenuEvent>& events);
    bool on_wheel() const { return round_.has_value(); }
    // The title menu itself, with nothing opened over it or in its place.
    bool on_title_menu() const { return main_.has_value() && !how_.has_value(); }
    // Whether the last step drew a frame of the open menu.
    bool drawn() const { return drawn_; }
    // What the title menu's last reset did with the progress file, once.
    std::optional<ResetCopy> take_reset_copy() { return std::exchange(reset_copy_, std::nullopt); }

private:
    void open(MenusStart menu);
    void open_settings();
    MenusEnd back_to_game();

    State& s_;
    MenuScreen& screen_;
    const RoundsInPlay& rounds_;
    std::optional<MainMenu> main_;
    std::optional<RoundMenu> round_;
    std::optional<SettingsMenu> settings_;
    std::optional<HowToPlay> how_;
    // Only a round menu left with Escape has work after its main menu is over (the tail of its frame), the
    // same work each time, so counting those tails keeps the order exact.
    int pending_tails_ = 0;
    bool drawn_ = false;
    std::optional<ResetCopy> reset_copy_;
};

}  // namespace bublarium
