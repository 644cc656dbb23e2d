/*
 * Plays a recorded round back through the game's frame function, taking each frame's input from
 * the recording rather than from the window. `PlaybackHost` forwards drawing to the window except
 * while quiet. `ReplayViewer` turns Space, Right, Escape and clicks into pause, speed and end,
 * runs one or four frames a step with only the last of them drawn, and reports the verdict once
 * the run is over.
 */
#include "screens/replay_viewer.hpp"

#include <ostream>
#include <utility>

#include "files/printable_text.hpp"
#include "game/frame.hpp"
#include "screens/language.hpp"
#include "screens/replay_overlay.hpp"

namespace bublarium {

namespace {

// Both Escape and a finished round end the viewer with this status.
constexpr int ended_status = 0;
// Four times the speed: four frames a step, the last of them drawn.
constexpr int fast_frames_a_step = 4;
// The recorded title is a stranger's text: the desktop refuses a title of megabytes, and shows one line.
constexpr std::size_t longest_title = 256;

}  // namespace

PlaybackHost::PlaybackHost(Host& window, ReplayRun& run, std::string title_start)
    : ForwardingHost(window), run_(run), title_start_(std::move(title_start)) {}

void PlaybackHost::draw_scene(const State& state) {
    if (!quiet_) ForwardingHost::draw_scene(state);
}

void PlaybackHost::draw_ball(const BallShape& shape) {
    if (!quiet_) ForwardingHost::draw_ball(shape);
}

void PlaybackHost::present() {
    if (!quiet_) ForwardingHost::present();
}

ReplayViewer::ReplayViewer(const Replay& replay, State& s, AppHost& host, std::string title_start,
                           std::ostream& report)
    : replay_(replay),
      s_(s),
      host_(host),
      run_(replay, s),
      playback_(host.game(), run_, std::move(title_start)),
      report_(report) {
    // The recorded title passes through `printable_text` with its length limit; the playback host
    // puts `title_start` in front of it.
    playback_.set_title(printable_text(replay.title, longest_title));
}

std::string ReplayViewer::overlay() const {
    return replay_overlay({paused_, fast_ ? fast_frames_a_step : 1, run_.over(playback_), run_.next_frame(), replay_.frames},
                          shown_language());
}

AppStep ReplayViewer::step(const AppInput& input) {
    const AppStep step = play(input);
    host_.show_overlay(overlay());
    return step;
}

AppStep ReplayViewer::play(const AppInput& input) {
    for (const AppEvent& event : input.events) {
        // Ends at once; the frame's later events are not looked at.
        if (event.type == AppEventType::Closed || (event.type == AppEventType::KeyPressed && event.key == AppKey::Escape)) {
            return {ended_status, false};
        }
        // The round's own end asks for a click, and there is nothing to play on to.
        if (event.type == AppEventType::MousePressed && run_.over(playback_)) {
            return {ended_status, false};
        }
        if (event.type != AppEventType::KeyPressed) continue;
        if (event.key == AppKey::Space) paused_ = !paused_;
        if (event.key == AppKey::Right) fast_ = !fast_;
    }
    // `told_` has the verdict written once, however many steps the last frame stays shown.
    if (run_.over(playback_) && !told_) {
        report_ << "bublarium: " << replay_verdict(replay_, run_.verdict(), shown_language()) << '\n';
        told_ = true;
    }
    if (paused_ || run_.over(playback_)) {
        // The last frame shown stays.
        return {std::nullopt, false};
    }
    const int frames = fast_ ? fast_frames_a_step : 1;
    bool drawn = false;
    // Stops early when the run ends within the step; `drawn` then stays false, and the window
    // keeps the frame drawn by the step before.
    for (int n = 1; n <= frames && !run_.over(playback_); ++n) {
        drawn = n == frames;
        // Only the step's last frame draws; the frames before it run quiet.
        playback_.quiet(!drawn);
        host_.play_cues(frame(s_, playback_, run_.take_input()), s_.pause);
        run_.end_frame();
    }
    // The host draws again between steps.
    playback_.quiet(false);
    return {std::nullopt, drawn};
}

}  // namespace bublarium
