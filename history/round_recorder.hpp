// Records one round as it is played in the window: the input of every frame, what the main menu changed,
// and fingerprints of the state, up to the last frame that has run to its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame_input.hpp"
#include "history/replay.hpp"

namespace bublarium {

struct State;

class RoundRecorder {
public:
    // `header` holds the round, seed, date and title; `start` is the state before the round's first frame.
    RoundRecorder(Replay header, const State& start);

    // The input of the frame about to run.
    void add_input(const FrameInput& input);
    // The main menu opened in the running frame has closed.
    void add_menu(const State& before, const State& after);
    // The running frame has ended with the state `s`.
    void end_frame(const State& s);

    // The replay up to the last frame that ended; a frame cut off (the process ended inside it) is left out.
    Replay replay() const;
    long long frames() const { return replay_.frames; }

private:
    Replay replay_;
    std::vector<ScriptInput> frame_inputs_;
    std::vector<MenuOutcome> frame_menus_;
    MousePosition mouse_{175, 0};  // where the played-back mouse is before this frame's input
    RoundResult result_ = RoundResult::unfinished;
    std::uint64_t fingerprint_ = 0;
};

}  // namespace bublarium
