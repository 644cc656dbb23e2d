// The game window's frame loop as the game runs it, recording every round, with the player's input and
// the menus' choices set by the test; and a replay played back as the simulator plays it.
#pragma once

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "game/frame.hpp"
#include "history/replay_run.hpp"
#include "history/replay_text.hpp"
#include "history/round_history.hpp"
#include "tests/fixture.hpp"
#include "tests/sim_runner.hpp"

namespace bublarium::testing {

// The menus do what the test says instead of opening windows; what a main menu changed is told to the
// round history, as the game's screens tell it.
class MenuHost : public FakeHost {
public:
    explicit MenuHost(RoundHistory& history) : history_(history) {}

    std::function<void(State&)> on_main_menu = [](State&) {};
    std::function<void(State&)> on_round_menu = [](State&) {};

    void main_menu(State& s) override {
        const State before = s;
        FakeHost::main_menu(s);
        on_main_menu(s);
        history_.menu_closed(before, s);
    }
    void round_menu(State& s) override {
        FakeHost::round_menu(s);
        on_round_menu(s);
    }

private:
    RoundHistory& history_;
};

class WindowSession {
public:
    // The game window has opened over a records file holding `records` (none when empty); the start-up
    // menus are set up by the test in `s`.
    explicit WindowSession(const std::string& records = "")
        : history(records_file(records), replay_folder()), window(history) {
        place_cannon(s, window_size);
    }

    std::string records_path() const { return (folder.path() / "rekordy.txt").string(); }
    std::string replay_folder() const { return (folder.path() / "replays").string(); }
    std::string records_file(const std::string& records) const {
        if (!records.empty()) std::ofstream(records_path()) << records;
        return records_path();
    }

    // Runs up to `frames` frames, each after `step` has set its input on `window`; stops when the window
    // closes or `stop` is set (the process ended in a menu), then ends the history as the game does.
    void run(long long frames, const std::function<void(long long)>& step) {
        for (long long f = 0; f < frames && window.window_open() && !stop; ++f) {
            step(f);
            const FrameInput input = window.take_input();
            // A second of play between frames 0 and 60: rounds started apart get seeds of their own.
            history.before_frame(s, input, title(), start_time + played / 60);
            frame(s, window, input);
            ++played;
            if (stop) break;
            history.after_frame(s);
        }
        history.end();
    }

    // The window's title now.
    std::string title() const { return window.titles.empty() ? "bublarium" : window.titles.back(); }

    // The replays kept, oldest first, each as its file reads back.
    std::vector<std::string> replay_files() const {
        std::vector<std::string> names;
        if (!std::filesystem::exists(replay_folder())) return names;
        for (const auto& entry : std::filesystem::directory_iterator(replay_folder())) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    Replay replay(const std::string& name) const { return read_replay(replay_folder() + "/" + name); }

    TempFolder folder;
    RoundHistory history;
    MenuHost window;
    State s;
    bool stop = false;
    std::time_t start_time = 1765965065;
    long long played = 0;
};

// The simulator's host for a replay: a main menu makes the recorded changes.
class PlaybackHost : public FakeHost {
public:
    explicit PlaybackHost(ReplayRun& run) : run_(run) {}
    void main_menu(State& s) override { run_.main_menu(s); }

private:
    ReplayRun& run_;
};

// Plays the replay headless to its end; `s` is left as the last frame left it.
inline ReplayVerdict play_back(const Replay& replay, State& s) {
    ReplayRun run(replay, s);
    PlaybackHost host(run);
    while (!run.over(host)) {
        frame(s, host, run.take_input());
        run.end_frame();
    }
    return run.verdict();
}

}  // namespace bublarium::testing
