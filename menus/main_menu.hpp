// One opening of the main menu `menu_glowne`, up to the point where its window has closed.
#pragma once

namespace bublarium {

struct State;
struct RoundsInPlay;
class MenuScreen;

// The entries of the main menu, `menu_wybor`, from the top.
constexpr int entry_play = 1;    // back to a running round, or on to the round menu
constexpr int entry_rounds = 2;  // on to the round menu
constexpr int entry_reset = 3;   // locks every round but the first, then on to the round menu
constexpr int entry_legend = 4;  // shows the legend picture
constexpr int entry_quit = 5;    // saves the progress and ends the program
constexpr int entry_count = 5;

enum class MainMenuEnd { closed, round_menu, process_end };

// `round_menu`: entries 1 to 3 or key F ask for the round menu next.
MainMenuEnd run_main_menu(State& s, MenuScreen& screen, const RoundsInPlay& rounds);

}  // namespace bublarium
