// One opening of the main menu `menu_glowne`, up to the point where its window has closed.
#pragma once

#include <string>

namespace bublarium {

struct State;
class MenuScreen;

enum class MainMenuEnd { closed, round_menu, process_end };

// `round_menu`: entries 1 to 3 or key F ask for the round menu next.
MainMenuEnd run_main_menu(State& s, MenuScreen& screen, const std::string& progress_path);

}  // namespace bublarium
