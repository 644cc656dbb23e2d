// `bublarium --replay FILE`: a recorded round shown again from the file's input alone, one frame a step.
#pragma once

#include <iosfwd>

#include "game/forwarding_host.hpp"
#include "history/replay.hpp"
#include "history/replay_run.hpp"
#include "screens/app_host.hpp"
#include "screens/app_input.hpp"

namespace bublarium {

struct State;

// The round's host as the replayed round sees it: the recorded main menus, a title that says it is a
// replay, and a close that ends the round but leaves its last frame shown. A quiet one draws nothing.
class PlaybackHost final : public ForwardingHost {
public:
    PlaybackHost(Host& window, ReplayRun& run, std::string title_start);

    void quiet(bool on) { quiet_ = on; }
    void close_window() override { closed_ = true; }
    bool window_open() const override { return !closed_; }
    void set_title(const std::string& title) override { ForwardingHost::set_title(title_start_ + title); }
    void main_menu(State& state) override { run_.main_menu(state); }
    bool shows_balls() const override { return !quiet_ && ForwardingHost::shows_balls(); }
    void draw_scene(const State& state) override;
    void draw_ball(const BallShape& shape) override;
    void present() override;

private:
    ReplayRun& run_;
    std::string title_start_;
    bool closed_ = false;
    bool quiet_ = false;
};

// Space pauses, Right switches between four times and normal speed, Escape or the close button ends, and
// so does a click once every frame has run. At the end the last frame stays and `report` says whether
// the game ended as recorded. A line over the field says how it plays, or how it ends.
class ReplayViewer final : public AppScreens {
public:
    // `title_start` goes before every title of the round, in the language shown.
    ReplayViewer(const Replay& replay, State& s, AppHost& host, std::string title_start, std::ostream& report);

    AppStep step(const AppInput& input) override;
    bool paused() const { return paused_; }
    bool fast() const { return fast_; }
    std::string overlay() const;

private:
    AppStep play(const AppInput& input);

    const Replay& replay_;
    State& s_;
    AppHost& host_;
    ReplayRun run_;
    PlaybackHost playback_;
    std::ostream& report_;
    bool paused_ = false;
    bool fast_ = false;
    bool told_ = false;
};

}  // namespace bublarium
