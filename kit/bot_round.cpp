#include "kit/bot_round.hpp"

#include "kit/headless_host.hpp"

namespace bublarium::kit {
namespace {

// A game that has not ended by then is given up: far longer than any round takes a player.
constexpr long long frame_limit = 100000;

}  // namespace

RoundOutcome play_bot_round(int round, Strength strength, unsigned int seed, const RoundPack& rounds,
                            RoundRecorder* recorder) {
    // The game's prints stay in the host.
    HeadlessHost host(rounds);
    Bot bot(strength, seed, {}, rounds);
    return play_round(
        round, seed, host, frame_limit,
        [&](const State& s, long long frame) {
            const FrameInput input = bot.decide(s, frame);
            if (recorder) recorder->add_input(input);
            return input;
        },
        [recorder](const State& s, const PlayedFrame&) {
            if (recorder) recorder->end_frame(s);
            return true;
        });
}

}  // namespace bublarium::kit
