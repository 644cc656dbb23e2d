/*
 * Each menu runs on a fresh SfmlMenuScreen made for that call. The menu logic drives it until it
 * returns, and only then is menus_left called on the screen.
 */
#include "window/menu_windows.hpp"

#include "menus/menu_switching.hpp"
#include "menus/progress_file.hpp"
#include "window/sfml_menu_screen.hpp"

namespace bublarium {

void show_main_menu(State& s, SoundPlayer& sounds, const RecordTable& records, const RoundsInPlay& rounds) {
    SfmlMenuScreen screen(sounds, records);
    menu_glowne(s, screen, rounds);
    screen.menus_left();
}

void show_round_menu(State& s, SoundPlayer& sounds, const RecordTable& records, const RoundsInPlay& rounds) {
    SfmlMenuScreen screen(sounds, records);
    menu(s, screen, rounds);
    screen.menus_left();
}

}  // namespace bublarium
