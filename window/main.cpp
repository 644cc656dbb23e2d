// bublarium: reads the progress, shows the title menu, opens the game window and runs the frame loop;
// with --replay FILE it shows a recorded round instead.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>

#include "game/frame.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "history/recording_host.hpp"
#include "history/records_file.hpp"
#include "history/replay_folder.hpp"
#include "history/round_history.hpp"
#include "menus/progress_file.hpp"
#include "window/display_check.hpp"
#include "window/game_window.hpp"
#include "window/menu_windows.hpp"
#include "window/replay_playback.hpp"

namespace {

// The main menu can end the process inside a frame; the round being recorded is kept even then.
bublarium::RoundHistory* history_at_exit = nullptr;

}  // namespace

int main(int argc, char** argv) {
    using namespace bublarium;

    const std::optional<Replay> replay = replay_option(argc, argv);
    State s;
    if (!replay && !read_progress(progress_file_name, s.wybor_lvl)) {
        std::cout << "Utworz plik liczby.txt w glownym katalogu" << std::flush;
        std::cin.get();
        return 1;
    }
    if (const std::string missing = missing_display(); !missing.empty()) {
        std::cerr << "bublarium needs a graphical desktop: " << missing << '\n';
        return 1;
    }
    if (replay) {
        GameWindow okno(s, WindowUse::play);
        play_replay(*replay, s, okno);
        return 0;
    }
    RoundHistory history(records_file_name, replay_folder_name);
    history_at_exit = &history;
    std::atexit([] {
        if (history_at_exit != nullptr) history_at_exit->end();
    });
    show_main_menu(s, history.records());

    GameWindow okno(s, WindowUse::play, &history);
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
    // Each round recorded seeds rand() again with the time as it starts, and keeps that seed.
    RecordingHost host(okno.host(), history);
    while (okno.open()) {
        const FrameInput input = okno.host().take_input();
        history.before_frame(s, input, okno.host().title(), std::time(nullptr));
        frame(s, host, input);
        history.after_frame(s);
    }
    history.end();
    history_at_exit = nullptr;
    // Closing the window keeps an unlock that the round menu has not saved yet.
    save_progress(progress_file_name, s.wybor_lvl);
    return 0;
}
