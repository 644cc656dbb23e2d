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
#include "window/display_check.hpp"
#include "window/hud_texts.hpp"
#include "window/menu_windows.hpp"
#include "window/scene_objects.hpp"
#include "window/window_host.hpp"

int main() {
    using namespace bublarium;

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
    show_main_menu(s);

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
    WindowHost host(okno, scene, texts, balls);
    while (okno.isOpen()) {
        frame(s, host);
    }
    // Closing the window keeps an unlock that the round menu has not saved yet.
    save_progress(progress_file_name, s.wybor_lvl);
    return 0;
}
