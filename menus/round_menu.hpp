// The round menu `menu`: the wheel of rounds, turned with the arrow keys or a click, and the round it starts.
#pragma once

#include <optional>

#include "menus/menu_screen.hpp"
#include "menus/wheel.hpp"

namespace bublarium {

struct State;
struct RoundsInPlay;

// `left`: a round was chosen and the game goes on with it. `main_menu`: Escape asks for the main menu;
// the frame it ended is finished by round_menu_tail once that main menu is over.
enum class RoundMenuEnd { left, main_menu };

class RoundMenu {
public:
    // The wheel starts at the highest unlocked round, and the progress is saved as the menu opens.
    RoundMenu(State& s, const RoundsInPlay& rounds);

    // The end of the menu, or nothing when the event leaves it open.
    std::optional<RoundMenuEnd> handle(const MenuEvent& event);
    // The rest of a frame whose events left the menu open: the wheel turns and selects.
    void finish_frame();
    void draw(MenuScreen& screen) const { screen.draw_round_menu(wheel_); }

private:
    State& s_;
    const RoundsInPlay& rounds_;
    Wheel wheel_;
};

// The rest of a frame whose menu, a wheel of `count` rounds, was left with Escape: the wheel animation
// and the selection, unseen.
void round_menu_tail(State& s, int count);

}  // namespace bublarium
