#include "tools/lab/bot_game.hpp"

#include <sstream>

#include "game/frame.hpp"
#include "game/start_round.hpp"
#include "ground/random.hpp"
#include "tools/sim/sim_host.hpp"

namespace bublarium::lab {
namespace {

// A game that has not ended by then is given up: far longer than any round takes a player.
constexpr long long frame_limit = 100000;

// The game's prints stay out of the lab's output.
class QuietHost : public sim::SimHost {
public:
    explicit QuietHost(const RoundPack& rounds) : SimHost({}, rounds) {}
    std::ostream& console() override { return printed_; }

private:
    std::ostringstream printed_;
};

}  // namespace

GameResult play_game(int round, Strength strength, unsigned int seed, const RoundPack& rounds,
                     RoundRecorder* recorder) {
    seed_random(seed);
    State state = started_round(round);
    QuietHost host(rounds);
    Bot bot(strength, seed, rounds);
    GameResult game;
    for (; game.frames < frame_limit && !round_menu_due(state) && host.window_open(); ++game.frames) {
        const bool flying = state.ruch;
        const FrameInput input = bot.decide(state);
        if (recorder) recorder->add_input(input);
        frame(state, host, input);
        if (recorder) recorder->end_frame(state);
        if (state.ruch && !flying) ++game.shots;
    }
    game.result = round_result(state);
    game.score = state.score;
    return game;
}

}  // namespace bublarium::lab
