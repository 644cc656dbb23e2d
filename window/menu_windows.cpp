#include "window/menu_windows.hpp"

#include "menus/menu_switching.hpp"
#include "menus/progress_file.hpp"
#include "window/sfml_menu_screen.hpp"

namespace bublarium {

void show_main_menu(State& s, const RecordTable& records) {
    SfmlMenuScreen screen(records);
    menu_glowne(s, screen, progress_file_name);
}

void show_round_menu(State& s, const RecordTable& records) {
    SfmlMenuScreen screen(records);
    menu(s, screen, progress_file_name);
}

}  // namespace bublarium
