// Many rounds of random play through the frame loop, with the state checked after every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>

#include "ground/constants.hpp"
#include "tests/play.hpp"
#include "tests/random_player.hpp"

namespace bublarium::testing {
namespace {

bool valid_kind(int specjal) {
    switch (specjal) {
        case 0:
        case 2:
        case 3:
        case 4:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15: return true;
        default: return false;
    }
}

bool valid_mark(int parowanie) { return parowanie == 0 || (parowanie >= 2 && parowanie <= 5); }

// A board or queue colour: plain 1..5, or 6 and 7 on a lost board.
bool valid_colour(int kolor) { return kolor >= 1 && kolor <= 7; }

unsigned hanging_on_board(const State& s) {
    unsigned n = 0;
    for (int i = 1; i < s.k; ++i) {
        if (s.laczenie[i] == 3 && s.x[i] > 35) ++n;
    }
    return n;
}

bool slot_in_bounds(const State& s, int i) {
    return s.laczenie[i] >= 0 && s.laczenie[i] <= 5 && valid_mark(s.parowanie[i]) && s.z[i] >= 1 && s.z[i] <= 12 &&
           std::isfinite(s.x[i]) && std::isfinite(s.y[i]) &&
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
    if (s.specjal[shot_slot] != 0 && s.specjal[shot_slot] != 4) return "shot kind " + to_string(s.specjal[shot_slot]);
    if (!(s.kolor[shot_slot] >= 1 && s.kolor[shot_slot] <= 5) && s.kolor[shot_slot] != 10) {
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

TEST(RandomPlay, TenThousandShotsAcrossAllRoundsKeepTheStateInBounds) {
    constexpr int wanted_shots = 10000;
    State s;
    place_cannon(s, 350);
    FakeHost host;
    Player player(s, 1);
    int shots = 0;
    int rounds = 0;
    int wins = 0;
    int losses = 0;
    long frames = 0;

    for (int round = 1; shots < wanted_shots; round = round % round_count + 1) {
        std::srand(static_cast<unsigned>(round * 7919 + rounds));
        s.lvl.fill(false);
        s.lvl[round] = true;
        s.wyj_e = round;
        s.pierwszy = true;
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
