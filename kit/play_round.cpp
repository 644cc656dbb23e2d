/*
 * Starts a round from a seeded random sequence, then steps frames until the round menu is due, the
 * window closes, the limit is reached or the watch says stop, counting frames and shots as it
 * goes.
 */
#include "kit/play_round.hpp"

#include "game/start_round.hpp"
#include "ground/random.hpp"

namespace bublarium::kit {

State seeded_round(int round, unsigned int seed) {
    seed_random(seed);
    return started_round(round);
}

RoundOutcome play_frames(State& s, Host& host, long long frame_limit, const InputSource& input,
                         const FrameWatch& watch) {
    RoundOutcome outcome;
    for (; outcome.frames < frame_limit && !round_menu_due(s) && host.window_open(); ++outcome.frames) {
        const bool flying = s.ruch;
        const FrameCues cues = frame(s, host, input(s, outcome.frames));
        // A shot counts on the frame where ruch turns on: off before the frame, on after it.
        if (s.ruch && !flying) ++outcome.shots;
        const bool last = !host.window_open() || outcome.frames + 1 == frame_limit || round_menu_due(s);
        if (watch && !watch(s, PlayedFrame{outcome.frames, cues, last})) {
            // The frame the watch stopped on was played, so it is counted here, as the break skips
            // the loop's own increment.
            ++outcome.frames;
            break;
        }
    }
    outcome.result = round_result(s);
    outcome.score = s.score;
    return outcome;
}

RoundOutcome play_round(int round, unsigned int seed, Host& host, long long frame_limit, const InputSource& input,
                        const FrameWatch& watch) {
    State s = seeded_round(round, seed);
    return play_frames(s, host, frame_limit, input, watch);
}

}  // namespace bublarium::kit
