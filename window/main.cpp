// bublarium: reads the progress, shows the title menu, opens the game window and runs the frame loop.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "game/frame.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "menus/progress_file.hpp"
#include "window/display_check.hpp"
#include "window/game_window.hpp"
#include "window/menu_windows.hpp"
#include "window/sound_player.hpp"

int main(int argc, char** argv) {
    using namespace bublarium;

    // --mute starts without effects and music, leaving the saved switches as they are.
    bool mute = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) != "--mute") {
            std::cerr << "bublarium: unknown option '" << argv[i] << "'; the only option is --mute\n";
            return 2;
        }
        mute = true;
    }
    State s;
    if (!read_progress(progress_file_name, s.wybor_lvl)) {
        std::cout << "Utworz plik liczby.txt w glownym katalogu" << std::flush;
        std::cin.get();
        return 1;
    }
    if (const std::string missing = missing_display(); !missing.empty()) {
        std::cerr << "bublarium needs a graphical desktop: " << missing << '\n';
        return 1;
    }
    SoundPlayer sounds(mute ? SoundSettings{false, false} : read_sound_settings(sound_settings_file_name, std::cerr),
                       sound_settings_file_name);
    show_main_menu(s, sounds);

    GameWindow okno(s, WindowUse::play, sounds);
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    while (okno.open()) {
        sounds.play_frame(frame(s, okno.host(), okno.host().take_input()));
    }
    // Closing the window keeps an unlock that the round menu has not saved yet.
    save_progress(progress_file_name, s.wybor_lvl);
    return 0;
}
