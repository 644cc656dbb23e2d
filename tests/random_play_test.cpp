// Many rounds of random play through the frame loop, with the state checked after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>

#include "ground/codes.hpp"
#include "game/start_round.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "tests/play.hpp"

namespace bublarium::testing {
namespace {

bool valid_kind(int specjal) {
    switch (specjal) {
        case specjal_plain:
        case specjal_target:
        case specjal_pass_through:
        case specjal_question:
        case specjal_ice:
        case specjal_egg_one_hit:
        case specjal_egg_two_hits:
        case specjal_sleeping:
        case specjal_universal: return true;
        default: return false;
    }
}

bool valid_mark(int parowanie) {
    return parowanie == parowanie_unpaired || (parowanie >= parowanie_paired && parowanie <= parowanie_popped);
}

// A board or queue colour: a plain one, or one of a lost board.
bool valid_colour(int kolor) { return kolor >= kolor_green && kolor <= kolor_sinking; }

unsigned hanging_on_board(const State& s) {
    unsigned n = 0;
    for (int i = 1; i < s.k; ++i) {
        if (s.laczenie[i] == laczenie_hanging && s.x[i] > board_left) ++n;
    }
    return n;
}

bool slot_in_bounds(const State& s, int i) {
    return s.laczenie[i] >= laczenie_unreached && s.laczenie[i] <= laczenie_retired && valid_mark(s.parowanie[i]) &&
           s.z[i] >= 1 && s.z[i] <= 12 && std::isfinite(s.x[i]) && std::isfinite(s.y[i]) &&
           (i == shot_slot || (valid_kind(s.specjal[i]) && valid_colour(s.kolor[i])));
}

std::string describe_slot(const State& s, int i) {
    std::ostringstream out;
    out << "slot " << i << ": laczenie " << s.laczenie[i] << " parowanie " << s.parowanie[i] << " specjal "
        << s.specjal[i] << " kolor " << s.kolor[i] << " z " << s.z[i] << " at (" << s.x[i] << ", " << s.y[i] << ")";
    return out.str();
}

// Everything that must hold after any frame; returns the first thing that does not, or an empty string.
std::string broken(const State& s) {
    using std::to_string;
    if (s.k < first_loaded_slot || s.k > last_loaded_slot) return "k " + to_string(s.k);
    for (int i = 1; i <= shot_slot; ++i) {
        if (!slot_in_bounds(s, i)) return describe_slot(s, i);
    }
    if (s.specjal[shot_slot] != specjal_plain && s.specjal[shot_slot] != specjal_question)
        return "shot kind " + to_string(s.specjal[shot_slot]);
    if (!(s.kolor[shot_slot] >= kolor_green && s.kolor[shot_slot] <= kolor_cyan) &&
        s.kolor[shot_slot] != kolor_question) {
        return "shot colour " + to_string(s.kolor[shot_slot]);
    }
    if (s.liczba_kolorow < 1 || s.liczba_kolorow > 5) return "liczba_kolorow " + to_string(s.liczba_kolorow);
    if (s.kul_do_opadania < 0 || s.kul_do_opadania > std::max(12, s.kule_reg)) {
        return "kul_do_opadania " + to_string(s.kul_do_opadania) + " with kule_reg " + to_string(s.kule_reg);
    }
    if (s.belka_y > static_cast<float>(s.poz_belki) || s.poz_belki - s.belka_y > 24) {
        return "ceiling at " + to_string(s.belka_y) + " for " + to_string(s.poz_belki);
    }
    if (s.bonus < 0) return "bonus " + to_string(s.bonus);
    if (!s.koniec_gry && !s.kula[shot_slot]) return "no ball loaded during play";
    return {};
}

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
