// Many rounds of random play through the frame loop, with the state checked after every frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "ground/codes.hpp"
#include "game/start_round.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "tests/play.hpp"
#include "tests/reference/state_bounds.hpp"

namespace bublarium::testing {
namespace {

using reference::broken;
using reference::hanging_on_board;

// Draws from its own generator, so that a change to the player never changes the boards the rounds build.
class Player {
public:
    Player(State& s, unsigned seed) : s_(s), random_(seed) {}

    // One frame of random play: aim, fire whenever a shot can go, pause now and then, acknowledge the end.
    void step(FakeHost& host) {
        if (paused_for_ > 0 && --paused_for_ == 0) {
            host.key(Key::P);
        } else if (paused_for_ == 0 && below(400) == 0) {
            host.key(Key::P);
            paused_for_ = 1 + below(30);
        }
        if (below(2000) == 0) {
            host.key(Key::D);  // the dump of the marks reads the slots near k too
        }
        if (s_.koniec_gry) {
            if (below(8) == 0) host.click();
        } else if (s_.kolizja && below(6) == 0) {
            aim(host);
        }
        const bool can_fire = s_.kula[shot_slot] && s_.kolizja && !s_.ruch && !s_.animacja;
        if (can_fire && paused_for_ == 0 && below(3) == 0) {
            host.click();
        }
    }

private:
    // A whole number in 0..n-1.
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // Half the time at a hanging ball of the loaded colour, as a player would; otherwise anywhere.
    void aim(FakeHost& host) {
        if (below(2) == 0) {
            int candidates = 0;
            int chosen = 0;
            for (int i = 1; i < s_.k; ++i) {
                if (s_.laczenie[i] == laczenie_hanging && s_.x[i] > board_left && s_.kolor[i] == s_.kolor[shot_slot] &&
                    below(++candidates) == 0) {
                    chosen = i;
                }
            }
            if (chosen != 0) {
                host.mouse_at = {static_cast<int>(s_.x[chosen]) + below(9) - 4, static_cast<int>(s_.y[chosen])};
                return;
            }
        }
        host.mouse_at = {below(950) - 300, below(520) - 200};
    }

    State& s_;
    std::mt19937 random_;
    int paused_for_ = 0;
};

TEST(RandomPlay, TenThousandShotsAcrossAllRoundsKeepTheStateInBounds) {
    constexpr int wanted_shots = 10000;
    State s = started_round(1);
    FakeHost host;
    Player player(s, 1);
    int shots = 0;
    int rounds = 0;
    int wins = 0;
    int losses = 0;
    long frames = 0;

    for (int round = 1; shots < wanted_shots; round = round % round_count + 1) {
        std::srand(static_cast<unsigned>(round * 7919 + rounds));
        choose_round(s, round);
        const int menus = host.round_menus;
        int score = 0;
        bool ended = false;
        while (host.round_menus == menus && frames < 3000000) {
            player.step(host);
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
            if (!was_paused && s.ruchy == 0 && !s.koniec_gry) {
                ASSERT_EQ(s.points, hanging_on_board(s)) << "round " << round << " frame " << frames;
            }
            if (s.koniec_gry && !ended) {
                ended = true;
                wins += s.wygrana ? 1 : 0;
                losses += s.przegrana ? 1 : 0;
                if (s.wygrana) {
                    ASSERT_EQ(s.points, 0u);
                }
            }
        }
        ASSERT_TRUE(ended) << "round " << round << " never ended";
        ++rounds;
    }
    EXPECT_EQ(host.out.str().find("zly"), std::string::npos) << "a code outside its table was drawn";
    EXPECT_GE(rounds, 24);
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    RecordProperty("rounds", rounds);
    RecordProperty("frames", static_cast<int>(frames));
}

}  // namespace
}  // namespace bublarium::testing
