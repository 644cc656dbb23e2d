// bublarium: reads the progress, shows the title menu, opens the game window and runs the frame loop;
// with --replay FILE it shows a recorded round instead.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>

#include <SFML/Graphics/RenderWindow.hpp>

#include "game/frame.hpp"
#include "ground/state.hpp"
#include "history/recording_host.hpp"
#include "history/records_file.hpp"
#include "history/replay_folder.hpp"
#include "history/round_history.hpp"
#include "menus/progress_file.hpp"
#include "window/assets.hpp"
#include "window/ball_shapes.hpp"
#include "window/hud_texts.hpp"
#include "window/menu_windows.hpp"
#include "window/replay_playback.hpp"
#include "window/scene_objects.hpp"
#include "window/window_host.hpp"

namespace {

// The main menu can end the process inside a frame; the round being recorded is kept even then.
bublarium::RoundHistory* history_at_exit = nullptr;

}  // namespace

int main(int argc, char** argv) {
    using namespace bublarium;

    const std::optional<Replay> replay = replay_option(argc, argv);
    State s;
    std::optional<RoundHistory> history;
    if (!replay) {
        if (!read_progress(progress_file_name, s.wybor_lvl)) {
            std::cout << "Utworz plik liczby.txt w glownym katalogu" << std::flush;
            std::cin.get();
            return 1;
        }
        history.emplace(records_file_name, replay_folder_name);
        history_at_exit = &*history;
        std::atexit([] {
            if (history_at_exit != nullptr) history_at_exit->end();
        });
        show_main_menu(s, history->records());
    }

    Assets assets;
    load_font(assets);
    HudTexts texts(assets.font);
    load_textures(assets);
    SceneObjects scene;
    make_scene_objects(scene, assets, s);

    const char* const first_title = "bublarium";
    sf::RenderWindow okno(sf::VideoMode(350, 350, 32), first_title, sf::Style::Close);
    okno.setFramerateLimit(60);
    okno.setMouseCursorVisible(false);
    place_cannon(s, static_cast<int>(okno.getSize().x));
    make_cannon(scene, assets, s);
    std::srand(static_cast<unsigned int>(std::time(nullptr)));

    BallPainter balls(assets);
    WindowHost window(okno, scene, texts, balls, history ? &*history : nullptr);
    if (replay) {
        play_replay(*replay, s, okno, window);
        return 0;
    }
    // Each round recorded seeds rand() again with the time as it starts, and keeps that seed.
    RecordingHost host(window, *history, first_title);
    while (okno.isOpen()) {
        const FrameInput input = window.take_input();
        history->before_frame(s, input, host.title(), std::time(nullptr));
        frame(s, host, input);
        history->after_frame(s);
    }
    history->end();
    history_at_exit = nullptr;
    // Closing the window keeps an unlock that the round menu has not saved yet.
    save_progress(progress_file_name, s.wybor_lvl);
    return 0;
}
