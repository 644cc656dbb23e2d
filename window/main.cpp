// bublarium: reads the progress, shows the title menu, opens the game window and runs the frame loop.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include <SFML/Graphics/RenderWindow.hpp>

#include "game/frame.hpp"
#include "ground/state.hpp"
#include "menus/progress_file.hpp"
#include "window/assets.hpp"
#include "window/ball_shapes.hpp"
#include "window/hud_texts.hpp"
#include "window/menu_windows.hpp"
#include "window/scene_objects.hpp"
#include "window/sound_player.hpp"
#include "window/window_host.hpp"

int main(int argc, char** argv) {
    using namespace bublarium;

    // --mute starts without effects and music, leaving the saved switches as they are.
    const bool mute = argc == 2 && std::string(argv[1]) == "--mute";
    if (argc > 1 && !mute) {
        std::cerr << "bublarium: unknown option '" << argv[1] << "'; the only option is --mute\n";
        return 2;
    }
    State s;
    if (!read_progress(progress_file_name, s.wybor_lvl)) {
        std::cout << "Utworz plik liczby.txt w glownym katalogu" << std::flush;
        std::cin.get();
        return 1;
    }
    SoundPlayer sounds(mute ? SoundSettings{false, false} : read_sound_settings(sound_settings_file_name, std::cerr),
                       sound_settings_file_name);
    show_main_menu(s, sounds);

    Assets assets;
    load_font(assets);
    HudTexts texts(assets.font);
    load_textures(assets);
    SceneObjects scene;
    make_scene_objects(scene, assets, s);

    sf::RenderWindow okno(sf::VideoMode(350, 350, 32), "bublarium", sf::Style::Close);
    okno.setFramerateLimit(60);
    okno.setMouseCursorVisible(false);
    place_cannon(s, static_cast<int>(okno.getSize().x));
    make_cannon(scene, assets, s);
    std::srand(static_cast<unsigned int>(std::time(nullptr)));

    BallPainter balls(assets);
    WindowHost host(okno, scene, texts, balls, sounds);
    while (okno.isOpen()) {
        sounds.play_frame(frame(s, host, host.take_input()));
    }
    // Closing the window keeps an unlock that the round menu has not saved yet.
    save_progress(progress_file_name, s.wybor_lvl);
    return 0;
}
