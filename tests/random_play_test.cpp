// Many rounds of random play through the frame loop, with the state checked after every frame.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "game/start_round.hpp"
#include "ground/constants.hpp"
#include "ground/random.hpp"
#include "kit/state_bounds.hpp"
#include "tests/play.hpp"

namespace bublarium::testing {
namespace {

using reference::broken;
using reference::hanging_on_board;

// Rounds are played in turn, cycling back to the first after the last, until ten thousand shots
// have been fired. The frame counter and the host are never reset, so every limit below counts
// across all rounds together.
TEST(RandomPlay, TenThousandShotsAcrossAllRoundsKeepTheStateInBounds) {
    constexpr int wanted_shots = 10000;
    State s = started_round(1);
    FakeHost host;
    kit::Bot player = random_player(1);
    int shots = 0;
    int rounds = 0;
    int wins = 0;
    int losses = 0;
    long frames = 0;

    // The step wraps around: when round equals round_count, round_count % round_count + 1 gives 1.
    for (int round = 1; shots < wanted_shots; round = round % round_count + 1) {
        // Adding the count of finished rounds gives each pass over a round a fresh seed. For
        // example, round 2 played after one finished round is seeded with 2 * 7919 + 1 = 15839.
        seed_random(static_cast<unsigned>(round * 7919 + rounds));
        choose_round(s, round);
        const int menus = host.round_menus;
        int score = 0;
        bool ended = false;
        // The round ends when the host counts one more round menu. The cap of three million frames
        // is shared by the whole test, not set per round.
        while (host.round_menus == menus && frames < 3000000) {
            host.play(player.decide(s, frames));
            // Both flags are read before the frame runs. A shot is counted on the frame where
            // s.kolizja goes from set to clear.
            const bool was_paused = s.pause;
            const bool was_resting = s.kolizja;
            frame(s, host);
            ++frames;
            if (was_resting && !s.kolizja) ++shots;
            if (host.round_menus != menus) break;  // rebuilt behind us: the next round starts afresh

            const std::string why = broken(s);
            ASSERT_TRUE(why.empty()) << why << " in round " << round << " after frame " << frames;
            ASSERT_GE(s.score, score) << "round " << round << " frame " << frames;
            score = s.score;
            // The points are compared with the balls hanging on the board only when the frame
            // started unpaused, s.ruchy is zero and the game is not over.
            if (!was_paused && s.ruchy == 0 && !s.koniec_gry) {
                ASSERT_EQ(s.points, hanging_on_board(s)) << "round " << round << " frame " << frames;
            }
            // The latch counts each round's end once, although s.koniec_gry stays set for the
            // frames until the menu opens.
            if (s.koniec_gry && !ended) {
                ended = true;
                wins += s.wygrana ? 1 : 0;
                losses += s.przegrana ? 1 : 0;
                if (s.wygrana) {
                    ASSERT_EQ(s.points, 0u);
                }
            }
        }
        // A round that only stopped because the frame cap was reached fails here.
        ASSERT_TRUE(ended) << "round " << round << " never ended";
        ++rounds;
    }
    // Everything the host printed during the run is searched for "zly".
    EXPECT_EQ(host.printed().str().find("zly"), std::string::npos) << "a code outside its table was drawn";
    EXPECT_GE(rounds, 24);
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    RecordProperty("rounds", rounds);
    RecordProperty("frames", static_cast<int>(frames));
}

}  // namespace
}  // namespace bublarium::testing
