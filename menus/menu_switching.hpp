// The two menus, `menu_glowne` (title screen) and `menu` (round wheel), switching between each other.
#pragma once

namespace bublarium {

struct State;
struct RoundsInPlay;
class MenuScreen;

// Both return once the last menu window has closed; the outcome is in the shared state, where
// `lvl` always selects a round.
// The main menu's entry 5 and its double Escape end the process through the screen instead.
void menu_glowne(State& s, MenuScreen& screen, const RoundsInPlay& rounds);
void menu(State& s, MenuScreen& screen, const RoundsInPlay& rounds);

}  // namespace bublarium
