// The flight of a shot: launch, walls, ceiling, a shot lost off the field, and requests that are dropped.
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

// A board whose only ball hangs at the far left, so shots up the middle meet nothing.
State side_board() {
    // The board has one yellow ball near the left edge, and the load call makes every shot from it
    // yellow unless a test loads its own colours.
    State s = board({{0, 1, kolor_yellow}});
    load(s, {kolor_yellow, kolor_yellow, kolor_yellow, kolor_yellow});
    return s;
}

// The click frame only sets ruch and kolizja. The next frame sets the speed, and the one after
// makes the first move. So y goes 330, 324, 318, since cannon_y must be 330 for one step of -6 to
// give 324.
TEST(ShotFlight, LaunchesTheFrameAfterTheClickAndMovesSixPixelsAFrame) {
    State s = side_board();
    FakeHost host;
    // Aiming at cannon_x, straight above the cannon, puts the whole speed of 6 in ruchy and leaves
    // ruchx near 0.
    host.mouse_at = {cannon_x, 0};
    host.click();
    frame(s, host);
    EXPECT_TRUE(s.ruch);
    EXPECT_TRUE(s.kolizja);
    EXPECT_EQ(s.kul_do_opadania, 6);

    frame(s, host);  // launch: the shot has its speed but has not moved yet
    EXPECT_FALSE(s.kolizja);
    EXPECT_EQ(s.y[shot_slot], cannon_y);
    // kul_do_opadania falls from 6 to 5 on the launch frame, before the shot has moved.
    EXPECT_EQ(s.kul_do_opadania, 5);
    EXPECT_NEAR(s.ruchy, -6.0f, 1e-3);
    EXPECT_NEAR(s.ruchx, 0.0f, 0.01);

    frame(s, host);
    EXPECT_NEAR(s.y[shot_slot], 324.0f, 1e-3);
    frame(s, host);
    EXPECT_NEAR(s.y[shot_slot], 318.0f, 1e-3);
}

TEST(ShotFlight, AWallTurnsOnlyTheSidewaysSpeed) {
    State s = side_board();
    FakeHost host;
    host.mouse_at = {400, cannon_y};  // level with the cannon on the right: the lowest angle
    host.click();
    // Two frames cover the click frame and the launch frame, after which ruchx and ruchy hold the
    // launch speed.
    run(s, host, 2);
    const float ruchy = s.ruchy;
    ASSERT_GT(s.ruchx, 5.0f);
    std::vector<float> xs;
    // Each x is recorded before its frame while ruchx is still positive. The 40-frame cap ends the
    // loop even if no wall is met.
    for (int n = 0; n < 40 && s.ruchx > 0; ++n) {
        xs.push_back(s.x[shot_slot]);
        frame(s, host);
    }
    // The frame that flips ruchx is the one that carried the centre from below right_bounce_x to
    // at or past it, so the turn comes after the move.
    ASSERT_LT(s.ruchx, 0.0f) << "the shot should have reached the right wall";
    EXPECT_GE(s.x[shot_slot], right_bounce_x);
    EXPECT_LT(xs.back(), right_bounce_x);
    EXPECT_EQ(s.ruchy, ruchy);
    // The next step takes it back to where it was before it crossed the line.
    frame(s, host);
    // Moving back by the same ruchx, sign reversed, puts x exactly on the last value recorded
    // before the crossing.
    EXPECT_NEAR(s.x[shot_slot], xs.back(), 1e-3);
    EXPECT_EQ(s.ruchy, ruchy);
}

TEST(ShotFlight, TheCeilingTurnsTheShotAndAShotThatMeetsNothingRetiresItsSlot) {
    State s = side_board();
    // Green goes in the shot slot and yellow behind it, and the shot is marked specjal_question.
    // The checks after the loss then show that both the colour and the special come from the
    // queue.
    load(s, {kolor_green, kolor_yellow, kolor_yellow});
    s.specjal[shot_slot] = specjal_question;
    FakeHost host;
    host.mouse_at = {cannon_x, 0};
    host.click();
    run(s, host, 2);
    float top = cannon_y;
    int frames = 0;
    // top keeps the smallest y seen while the shot still flies. The 200-frame cap stops the loop
    // if kolizja never comes.
    while (!s.kolizja && frames < 200) {
        frame(s, host);
        ++frames;
        if (!s.kolizja) top = std::min(top, s.y[shot_slot]);
    }
    ASSERT_TRUE(s.kolizja);
    EXPECT_LE(top, 24.0f);         // it reached the line 17 below the ceiling
    EXPECT_GT(top, 24.0f - 6.0f);  // and turned there
    // The lost shot moves k one past first_loaded_slot and parks that slot at parked_x and
    // off_field_y, marked laczenie_retired.
    const int loaded = first_loaded_slot;
    EXPECT_EQ(s.k, loaded + 1);
    EXPECT_EQ(s.x[loaded], parked_x);
    EXPECT_EQ(s.y[loaded], off_field_y);
    EXPECT_EQ(s.laczenie[loaded], laczenie_retired);
    EXPECT_EQ(s.kolor[shot_slot], kolor_yellow) << "the next colour is loaded";
    EXPECT_EQ(s.specjal[shot_slot], specjal_plain) << "the next shot is plain";
    EXPECT_EQ(s.x[shot_slot], cannon_x);
    EXPECT_EQ(s.y[shot_slot], cannon_y);
    EXPECT_EQ(s.ruchx, 0);
    EXPECT_EQ(s.ruchy, 0);
    EXPECT_FALSE(s.ruch);
    EXPECT_EQ(s.kul_do_opadania, 5) << "a lost shot still counts against the ceiling";
    EXPECT_EQ(s.score, 0);
    // The ball after it waits beside the field.
    EXPECT_EQ(s.x[loaded + 2], next_ball_x);
    EXPECT_EQ(s.y[loaded + 2], cannon_y);
}

TEST(ShotFlight, APassThroughShotLeavesThroughTheTopEdge) {
    State s = side_board();
    // With przenikanie set, the shot passes the ceiling line and is lost only at the top edge, and
    // przenikanie is cleared afterwards.
    s.przenikanie = true;
    FakeHost host;
    host.mouse_at = {cannon_x, 0};
    host.click();
    run(s, host, 2);
    float last_y = cannon_y;
    int frames = 0;
    while (!s.kolizja && frames < 100) {
        last_y = s.y[shot_slot];
        frame(s, host);
        ++frames;
    }
    ASSERT_TRUE(s.kolizja);
    EXPECT_LE(last_y, 6.0f) << "it left upwards, through the ceiling line";
    // From y 330 at 6 pixels a frame the edge is 55 steps away, so fewer than 60 frames rules out
    // a bounce on the way.
    EXPECT_LT(frames, 60);
    EXPECT_FALSE(s.przenikanie);
    EXPECT_EQ(s.k, first_loaded_slot + 1);
    EXPECT_EQ(s.laczenie[first_loaded_slot], laczenie_retired);
}

// One FieldBounds case: a shot one step short of a line, with the speeds or the loss expected
// after a single frame.
struct Crossing {
    std::string name;
    float x, y, ruchx, ruchy;  // the shot in flight, one step before the line
    bool pass_through;
    int lowered;  // pixels the ceiling has come down
    bool lost;
    float ruchx_after, ruchy_after;
};

// This lets gtest name a failing case by its name.
void PrintTo(const Crossing& c, std::ostream* os) { *os << c.name; }

// Every bound of the field counts a centre exactly on its line as reached.
class FieldBounds : public ::testing::TestWithParam<Crossing> {};

TEST_P(FieldBounds, AreInclusive) {
    const Crossing& c = GetParam();
    State s = side_board();
    // poz_belki and belka_y move together, so the bound is tested on a ceiling that is not in the
    // middle of a descent.
    s.poz_belki += c.lowered;
    s.belka_y = static_cast<float>(s.poz_belki);
    s.przenikanie = c.pass_through;
    // The shot is put straight into flight with kolizja false, skipping the click and launch
    // frames.
    s.ruch = true;
    s.kolizja = false;
    s.x[shot_slot] = c.x;
    s.y[shot_slot] = c.y;
    s.ruchx = c.ruchx;
    s.ruchy = c.ruchy;
    FakeHost host;
    frame(s, host);
    if (c.lost) {
        EXPECT_TRUE(s.kolizja);
        EXPECT_EQ(s.k, first_loaded_slot + 1);
        EXPECT_EQ(s.laczenie[first_loaded_slot], laczenie_retired);
    } else {
        EXPECT_FALSE(s.kolizja);
        EXPECT_EQ(s.k, first_loaded_slot);
        EXPECT_EQ(s.ruchx, c.ruchx_after);
        EXPECT_EQ(s.ruchy, c.ruchy_after);
    }
}

// Each line is tried with a step that ends exactly on it and one that ends 0.5 short. From y 30 at
// -6 the shot reaches 24 and turns to +6, but from 30.5 it stops at 24.5 and keeps -6. A ceiling
// lowered 24 moves that line to 48, reached from 54. At the bottom, cannon_y - 6 ends on cannon_y
// and stays, while cannon_y - 5.5 passes it and is lost.
INSTANTIATE_TEST_SUITE_P(
    Lines, FieldBounds,
    ::testing::Values(Crossing{"LeftWallAt40", left_bounce_x + 6, 200, -6, -3, false, 0, false, 6, -3},
                      Crossing{"InsideTheLeftWall", left_bounce_x + 6.5f, 200, -6, -3, false, 0, false, -6, -3},
                      Crossing{"RightWallAt310", right_bounce_x - 6, 200, 6, -3, false, 0, false, -6, -3},
                      Crossing{"InsideTheRightWall", right_bounce_x - 6.5f, 200, 6, -3, false, 0, false, 6, -3},
                      Crossing{"CeilingLine17BelowTheCeiling", cannon_x, 30, 0, -6, false, 0, false, 0, 6},
                      Crossing{"BelowTheCeilingLine", cannon_x, 30.5f, 0, -6, false, 0, false, 0, -6},
                      Crossing{"CeilingLineOfALoweredCeiling", cannon_x, 54, 0, -6, false, 24, false, 0, 6},
                      Crossing{"PassThroughIgnoresTheCeilingLine", cannon_x, 30, 0, -6, true, 0, false, 0, -6},
                      Crossing{"BottomAt330StaysIn", cannon_x, cannon_y - 6, 0, 6, false, 0, false, 0, 6},
                      Crossing{"PastTheBottomIsLost", cannon_x, cannon_y - 5.5f, 0, 6, false, 0, true, 0, 0},
                      Crossing{"TopEdgeAt0IsLost", cannon_x, 6, 0, -6, true, 0, true, 0, 0},
                      Crossing{"BelowTheTopEdgeStaysIn", cannon_x, 6.5f, 0, -6, true, 0, false, 0, -6}),
    [](const ::testing::TestParamInfo<Crossing>& info) { return info.param.name; });

enum class Busy { Flying, Falling, Descending };

struct DroppedRequest {
    std::string name;
    Busy busy;
};

void PrintTo(const DroppedRequest& d, std::ostream* os) { *os << d.name; }

// A click while the cannon cannot fire is not kept for later.
class FireRequest : public ::testing::TestWithParam<DroppedRequest> {};

TEST_P(FireRequest, IsDroppedWhileTheCannonCannotFire) {
    // (0,5) and (0,6) are a pair with a red ball hanging from them; (0,11) stays.
    State s = board({{0, 5, kolor_yellow}, {0, 6, kolor_yellow}, {1, 6, kolor_red}, {0, 11, kolor_red}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    // Starting at 1 in the Descending case lets the shot fired by shoot bring on the descent,
    // shown later by belka_y falling below poz_belki.
    s.kul_do_opadania = GetParam().busy == Busy::Descending ? 1 : 6;
    FakeHost host;
    load(s, {kolor_red, kolor_red, kolor_red, kolor_red});
    // Only Falling makes the shot and first_loaded_slot yellow, so only it pops the pair.
    if (GetParam().busy == Busy::Falling) {
        s.kolor[shot_slot] = kolor_yellow;
        s.kolor[first_loaded_slot] = kolor_yellow;
    }
    // A shot up the right side meets (0,6): a yellow one pops the pair and (1,6) falls.
    shoot(s, host, 185, 0);
    ASSERT_EQ(s.k, first_loaded_slot + 1);
    switch (GetParam().busy) {
        // The first click launches a shot. The second comes while kolizja is false, and the loop
        // runs until that flight ends.
        case Busy::Flying:
            host.click();
            run(s, host, 2);
            ASSERT_FALSE(s.kolizja);
            host.click();  // during the flight
            while (!s.kolizja) frame(s, host);
            break;
        case Busy::Falling:
            ASSERT_EQ(s.laczenie[cell_slot(1, 6)], laczenie_falling);
            run(s, host, 3);
            ASSERT_TRUE(s.animacja);
            host.click();
            run(s, host, 2);
            EXPECT_FALSE(s.ruch) << "withdrawn, not kept waiting";
            break;
        case Busy::Descending:
            run(s, host, 3);
            ASSERT_LT(s.belka_y, static_cast<float>(s.poz_belki));
            host.click();
            run(s, host, 2);
            EXPECT_FALSE(s.ruch) << "withdrawn, not kept waiting";
            break;
    }
    // k is taken after the busy phase. settle and 30 more frames give a kept click every chance to
    // fire, so an unchanged k, with the shot at cannon_y, shows the click was dropped.
    const int k = s.k;
    settle(s, host);
    run(s, host, 30);
    EXPECT_TRUE(s.kolizja);
    EXPECT_FALSE(s.ruch);
    EXPECT_EQ(s.k, k) << "no shot was fired";
    EXPECT_EQ(s.y[shot_slot], cannon_y);
}

INSTANTIATE_TEST_SUITE_P(Moments, FireRequest,
                         ::testing::Values(DroppedRequest{"DuringAFlight", Busy::Flying},
                                           DroppedRequest{"DuringAFall", Busy::Falling},
                                           DroppedRequest{"DuringADescent", Busy::Descending}),
                         [](const ::testing::TestParamInfo<DroppedRequest>& info) { return info.param.name; });

}  // namespace
}  // namespace bublarium::testing
