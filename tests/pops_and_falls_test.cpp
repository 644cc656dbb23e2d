// How doomed balls shrink away, how loose balls fall out of the window, and what each pays.
#include <gtest/gtest.h>

#include <vector>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "tests/play.hpp"

namespace bublarium::testing {
namespace {

// (0,5)-(0,6) a yellow pair; a yellow shot straight up lands in (1,7) and pops all three.
State pair_board() {
    State s = board({{0, 5, kolor_yellow}, {0, 6, kolor_yellow}, {0, 11, kolor_red}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    load(s, {kolor_yellow, kolor_red, kolor_red, kolor_red});
    return s;
}

TEST(Pop, ShrinksOnePixelAFrameThenIsParkedOutOfSight) {
    State s = pair_board();
    FakeHost host;
    shoot(s, host, cannon_x, 0);
    const int ball = cell_slot(0, 6);
    // The pair and the shot ball pay 15 each, from the frame of the landing. The remaining 10 is
    // what the later shot, which pops nothing, also adds: 10 + 3 * 15 = 55.
    EXPECT_EQ(s.score, 10 + 3 * 15) << "every pop pays when it starts, in the frame of the landing";
    // Eleven frames after the landing, the radius drops by one each frame from 11 to 1; origin_x
    // equals the radius, so the drawn centre stays on the cell's x.
    for (int radius = 11; radius >= 1; --radius) {
        const std::optional<BallShape> shape = host.drawn_slot(ball);
        ASSERT_TRUE(shape.has_value()) << "radius " << radius;
        EXPECT_EQ(shape->radius, static_cast<float>(radius));
        EXPECT_EQ(shape->origin_x, static_cast<float>(radius)) << "it stays centred";
        EXPECT_EQ(shape->x, cell_centre(0, 6, s.r[1]).x);
        EXPECT_EQ(s.parowanie[ball], parowanie_popping);
        EXPECT_EQ(s.laczenie[ball], laczenie_popping);
        frame(s, host);
    }
    // Once radius 1 has been drawn, the ball is no longer drawn and is parked out of sight, while
    // laczenie still reads popping.
    EXPECT_FALSE(host.drawn_slot(ball).has_value());
    EXPECT_FALSE(s.kula[ball]);
    EXPECT_EQ(s.x[ball], parked_x);
    EXPECT_EQ(s.y[ball], popped_y);
    EXPECT_EQ(s.z[ball], 12);
    EXPECT_EQ(s.parowanie[ball], parowanie_popped);
    EXPECT_EQ(s.laczenie[ball], laczenie_popping) << "until the next landing";

    // This second shot pops nothing, since the score rises by only 10; its landing sets the popped
    // ball's laczenie to unreached and leaves parowanie popped.
    shoot(s, host, 290, 0);
    EXPECT_EQ(s.laczenie[ball], laczenie_unreached);
    EXPECT_EQ(s.parowanie[ball], parowanie_popped);
    EXPECT_EQ(s.score, 10 + 3 * 15 + 10);
}

TEST(Pop, PopsGoOnWhileTheGameIsPaused) {
    State s = pair_board();
    FakeHost host;
    shoot(s, host, cannon_x, 0);
    host.key(Key::P);
    // Twelve frames cover the eleven shrinking ones plus the parking, all with the game paused.
    run(s, host, 12);
    ASSERT_TRUE(s.pause);
    EXPECT_TRUE(gone(s, cell_slot(0, 6)));
    EXPECT_TRUE(gone(s, cell_slot(0, 5)));
}

// (1,6) hangs from the pair alone and falls when it pops.
TEST(Fall, DropsRollsAlongTheBottomAndLeavesAtTheRight) {
    State s = board({{0, 5, kolor_yellow}, {0, 6, kolor_yellow}, {1, 6, kolor_red}, {0, 11, kolor_red}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    // A leftover value that the fall must reset to 0 once the ball is out.
    s.czas = 7.5f;  // left over from an earlier fall
    FakeHost host;
    load(s, {kolor_yellow, kolor_red, kolor_red, kolor_red});
    // The shot lands where it pops the pair, leaving (1,6) with nothing to hang from.
    shoot(s, host, 185, 0);
    const int ball = cell_slot(1, 6);
    ASSERT_EQ(s.laczenie[ball], laczenie_falling);
    // The count is 5 after the shot; the ball that falls out brings it to 6.
    EXPECT_EQ(s.kul_do_opadania, 5);

    // The ball first drops straight with growing speed, then rolls right 5 px a frame once it
    // reaches roll_line_y, and past roll_end_x it sinks 2 px a frame until it is retired.
    enum Phase { Dropping, Rolling, Leaving } phase = Dropping;
    float x = s.x[ball];
    float y = s.y[ball];
    float last_drop = 0;
    int frames = 0;
    // The 300-frame cap turns a ball that never leaves into a failure instead of a hang.
    while (s.laczenie[ball] == laczenie_falling && frames < 300) {
        frame(s, host);
        ++frames;
        // The frame that retires and parks the ball is left out, so its jump to parked_x is not
        // judged as a move.
        if (s.laczenie[ball] != laczenie_falling) break;
        const float dx = s.x[ball] - x;
        const float dy = s.y[ball] - y;
        // Phases switch before the checks, so the first frame at or below roll_line_y and the
        // first frame with no sideways move are already judged in the new phase.
        if (phase == Dropping && s.y[ball] >= roll_line_y) phase = Rolling;
        if (phase == Rolling && dx == 0) phase = Leaving;
        switch (phase) {
            case Dropping:
                EXPECT_GT(dy, last_drop) << "it falls faster every frame";
                EXPECT_EQ(dx, 0.0f);
                last_drop = dy;
                break;
            case Rolling:
                EXPECT_NEAR(dx, 5.0f, 1e-3);
                EXPECT_GE(s.y[ball], roll_y - 2);
                EXPECT_LE(s.y[ball], roll_y + 2);
                break;
            case Leaving:
                EXPECT_GE(s.x[ball], roll_end_x);
                EXPECT_EQ(dx, 0.0f);
                EXPECT_NEAR(dy, 2.0f, 1e-3);
                break;
        }
        // The board stays animating while the ball drops and rolls; only the last phase may run
        // without it.
        EXPECT_TRUE(s.animacja || phase == Leaving) << "frame " << frames;
        x = s.x[ball];
        y = s.y[ball];
    }
    EXPECT_EQ(phase, Leaving);
    // y is the last position before parking, so the ball was near the window's bottom edge when it
    // was retired.
    EXPECT_GT(y, window_size - 2);
    EXPECT_EQ(s.laczenie[ball], laczenie_retired);
    EXPECT_FALSE(s.kula[ball]);
    EXPECT_EQ(s.x[ball], parked_x);
    EXPECT_EQ(s.czas, 0.0f);
    EXPECT_FALSE(s.animacja);
    EXPECT_EQ(s.kul_do_opadania, 6) << "the ball that fell out gave a shot back";
    EXPECT_EQ(s.score, 10 + 3 * 15) << "falling earns nothing of its own";
}

TEST(Fall, TheRewardOfAFallingTargetBallComesWhenItLeavesTheWindow) {
    State s =
        board({{0, 5, kolor_yellow}, {0, 6, kolor_yellow}, {1, 6, kolor_red, specjal_target}, {0, 11, kolor_red}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    FakeHost host;
    load(s, {kolor_yellow, kolor_red, kolor_red, kolor_red});
    shoot(s, host, 185, 0);
    const int target = cell_slot(1, 6);
    ASSERT_EQ(s.laczenie[target], laczenie_falling);
    const int score = s.score;
    // Bonus and score stay unchanged for every frame of the fall, and rise by 3 only in the frame
    // the ball stops falling.
    while (s.laczenie[target] == laczenie_falling) {
        EXPECT_EQ(s.bonus, 0);
        EXPECT_EQ(s.score, score);
        frame(s, host);
    }
    EXPECT_EQ(s.bonus, 3);
    EXPECT_EQ(s.score, score + 3);
}

TEST(Pop, APoppingTargetBallPaysAtOnce) {
    State s = board({{0, 5, kolor_yellow, specjal_target}, {0, 6, kolor_yellow}, {0, 11, kolor_red}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    FakeHost host;
    load(s, {kolor_yellow, kolor_red, kolor_red, kolor_red});
    shoot(s, host, cannon_x, 0);
    EXPECT_EQ(s.bonus, 3);
    // A popping target ball pays its 3 in the landing frame, on top of the 55 of a three-ball pop.
    EXPECT_EQ(s.score, 10 + 3 * 15 + 3);
}

}  // namespace
}  // namespace bublarium::testing
