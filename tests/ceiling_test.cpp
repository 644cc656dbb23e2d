// The "Boom" countdown and the ceiling that comes down with the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "tests/play.hpp"

namespace bublarium::testing {
namespace {

TEST(Ceiling, TheLastShotOfTheCountdownBringsItDown24PixelsIn24Frames) {
    // With the countdown at 1, the next shot is the last before the drop; kule_reg 4 is what the
    // countdown refills to.
    State s = board({{0, 6, kolor_yellow}, {0, 1, kolor_red}});
    s.kul_do_opadania = 1;
    s.kule_reg = 4;
    FakeHost host;
    load(s, {kolor_red, kolor_red, kolor_red});
    // The shot goes straight up from cannon_x.
    shoot(s, host, cannon_x, 0);  // lands in (1,7) under (0,6)
    const int landed = s.k - 1;
    ASSERT_TRUE(at_cell(s, landed, 1, 7));
    EXPECT_EQ(s.kul_do_opadania, 0);
    // Right after the shot, the ceiling target is still 7; the drop begins on the next frame.
    EXPECT_EQ(s.poz_belki, 7);

    std::vector<float> ceiling;
    for (int n = 0; n < 30; ++n) {
        frame(s, host);
        ceiling.push_back(s.belka_y);
        // On the first frame the target jumps by 24 to 31 and the countdown refills from kule_reg,
        // while belka_y moves one pixel per frame.
        if (n == 0) {
            EXPECT_EQ(s.poz_belki, 31);
            EXPECT_EQ(s.kul_do_opadania, 4);
        }
    }
    for (int n = 0; n < 30; ++n) {
        // Expected ceiling is min(7 + n + 1, 31): frame 0 gives 8, frame 23 reaches 31, and it
        // stays there.
        EXPECT_EQ(ceiling[n], static_cast<float>(std::min(7 + n + 1, 31))) << "frame " << n;
    }
    // Every ball, including the one just landed, ends 24 pixels below its cell.
    EXPECT_TRUE(at_cell(s, cell_slot(0, 6), 0, 6, 24));
    EXPECT_TRUE(at_cell(s, cell_slot(0, 1), 0, 1, 24));
    EXPECT_TRUE(at_cell(s, landed, 1, 7, 24));
    EXPECT_EQ(s.kul_do_opadania, 4);
    EXPECT_FALSE(s.koniec_gry);
}

TEST(Ceiling, ARoundWhoseCountdownStartsAtZeroDropsInItsFirstFrame) {
    // No kule_reg is set here, and the refilled countdown is 6.
    State s = board({{0, 6, kolor_yellow}});
    s.kul_do_opadania = 0;
    FakeHost host;
    frame(s, host);
    EXPECT_EQ(s.poz_belki, 31);
    // After one frame the ceiling has moved a single pixel, from 7 to 8.
    EXPECT_EQ(s.belka_y, 8);
    EXPECT_EQ(s.kul_do_opadania, 6);
}

TEST(Ceiling, PoppingBallsStayWhereTheyAreWhileTheBoardComesDown) {
    State s = board({{0, 5, kolor_yellow}, {0, 6, kolor_yellow}, {0, 1, kolor_red}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    s.kul_do_opadania = 1;
    FakeHost host;
    load(s, {kolor_yellow, kolor_red, kolor_red});
    shoot(s, host, cannon_x, 0);
    const int popping = cell_slot(0, 6);
    ASSERT_EQ(s.parowanie[popping], parowanie_popping);
    // Five frames move the ceiling from 7 to 12 and the hanging ball down by 5, yet the popping
    // ball stays at y 24.
    run(s, host, 5);
    EXPECT_EQ(s.poz_belki, 31) << "popping balls do not hold the drop back";
    EXPECT_EQ(s.belka_y, 12);
    EXPECT_EQ(s.y[popping], 24);
    EXPECT_TRUE(at_cell(s, cell_slot(0, 1), 0, 1, 5));
}

struct FallsAfterCountdown {
    std::string name;
    // countdown is the value before the shot; after_falls is the value once the three loose balls
    // have fallen out.
    int countdown;    // before the shot
    int after_falls;  // once the three loose balls have fallen out
};

void PrintTo(const FallsAfterCountdown& f, std::ostream* os) { *os << f.name; }

class FallsRaiseTheCountdown : public ::testing::TestWithParam<FallsAfterCountdown> {};

TEST_P(FallsRaiseTheCountdown, OnePerBallUpToTwelveAndNoDropWhileTheyFall) {
    const FallsAfterCountdown& f = GetParam();
    // The pair (0,5)-(0,6) holds a cluster of three; a shot into (1,5) pops the pair and drops the cluster.
    State s = board({{0, 5, kolor_yellow},
                     {0, 6, kolor_yellow},
                     {1, 7, kolor_red},
                     {1, 8, kolor_red},
                     {2, 7, kolor_red},
                     {0, 11, kolor_red}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    s.kul_do_opadania = f.countdown;
    FakeHost host;
    load(s, {kolor_yellow, kolor_red, kolor_red});
    // Aiming at (142, 30) lands the shot in (1,5), pops the yellow pair and leaves the red cluster
    // falling.
    shoot(s, host, 142, 30);
    ASSERT_EQ(s.laczenie[cell_slot(1, 7)], laczenie_falling);
    // The shot itself takes one off the countdown.
    EXPECT_EQ(s.kul_do_opadania, f.countdown - 1);

    const std::vector<int> cluster = {cell_slot(1, 7), cell_slot(1, 8), cell_slot(2, 7)};
    auto falling = [&] {
        return std::any_of(cluster.begin(), cluster.end(),
                           [&](int slot) { return s.laczenie[slot] == laczenie_falling; });
    };
    // Tracks the highest countdown seen while the cluster falls, to check the cap of 12.
    int most = s.kul_do_opadania;
    for (int n = 0; n < 400 && falling(); ++n) {
        frame(s, host);
        most = std::max(most, s.kul_do_opadania);
        EXPECT_EQ(s.poz_belki, 7) << "frame " << n;
    }
    ASSERT_FALSE(falling());
    EXPECT_EQ(s.kul_do_opadania, f.after_falls);
    EXPECT_LE(most, 12);
    // Thirty more frames with the countdown above zero bring no drop.
    run(s, host, 30);
    EXPECT_EQ(s.poz_belki, 7) << "the drop is called off";
    EXPECT_EQ(s.kul_do_opadania, f.after_falls);
}

INSTANTIATE_TEST_SUITE_P(Counts, FallsRaiseTheCountdown,
                         ::testing::Values(FallsAfterCountdown{"FromZeroToThree", 1, 3},
                                           FallsAfterCountdown{"FromElevenToTwelve", 12, 12}),
                         [](const ::testing::TestParamInfo<FallsAfterCountdown>& info) { return info.param.name; });

TEST(Ceiling, PausingStopsTheDescent) {
    State s = board({{0, 6, kolor_yellow}});
    // A countdown of 0 starts the descent on the first frame.
    s.kul_do_opadania = 0;
    FakeHost host;
    run(s, host, 3);
    host.key(Key::P);
    // The frame after the key press is needed before the pause takes hold, so the values are read
    // only after it.
    frame(s, host);
    const float ceiling = s.belka_y;
    const float ball = s.y[cell_slot(0, 6)];
    run(s, host, 10);
    EXPECT_EQ(s.belka_y, ceiling);
    EXPECT_EQ(s.y[cell_slot(0, 6)], ball);
    host.key(Key::P);
    // After the second P, forty frames are enough to finish the 24-pixel descent.
    run(s, host, 40);
    EXPECT_EQ(s.belka_y, 31);
    EXPECT_TRUE(at_cell(s, cell_slot(0, 6), 0, 6, 24));
}

}  // namespace
}  // namespace bublarium::testing
