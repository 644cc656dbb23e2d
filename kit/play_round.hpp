// How a round is played headless: the round started with the game's random sequence seeded, then frame
// after frame with the input a source gives, until the round menu is due, the window closes, a frame limit
// or a watch says stop. The simulator, the soak run, the lab, the rounds tool, the fuzz targets and the
// tests all play their rounds here.
#pragma once

#include <functional>

#include "game/frame.hpp"
#include "game/frame_input.hpp"
#include "game/host.hpp"
#include "game/round_result.hpp"
#include "ground/state.hpp"

namespace bublarium::kit {

// Round `round` chosen on the wheel, before its first frame, with the game's random sequence seeded with
// `seed`: the first frame builds its board from the host's pack.
State seeded_round(int round, unsigned int seed);

// The input of frame `frame` (from 0), decided from the state the frame before left.
using InputSource = std::function<FrameInput(const State& s, long long frame)>;

struct PlayedFrame {
    long long frame = 0;
    const FrameCues& cues;
    bool last = false;  // the round menu is due, the window closed or the frame limit is reached
};

// Sees the state after each frame; false ends the play after that frame.
using FrameWatch = std::function<bool(const State& s, const PlayedFrame& played)>;

struct RoundOutcome {
    RoundResult result = RoundResult::unfinished;
    int shots = 0;  // balls that left the cannon
    int score = 0;
    long long frames = 0;  // frames played
};

// Plays `s` on `host` for at most `frame_limit` frames.
RoundOutcome play_frames(State& s, Host& host, long long frame_limit, const InputSource& input,
                         const FrameWatch& watch = nullptr);

// Round `round` of the host's pack played from its start with the random sequence seeded with `seed`.
RoundOutcome play_round(int round, unsigned int seed, Host& host, long long frame_limit, const InputSource& input,
                        const FrameWatch& watch = nullptr);

}  // namespace bublarium::kit
