#include <gtest/gtest.h>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

struct AimCase {
    const char* name;
    MousePosition mouse;
    float stan;
};

// The cannon sits at (175, 330). Angles that are not clamped are the exact floats of the game's
// arithmetic: the arc tangent and the product with 180 in single precision, the division by pi in double.
const AimCase aim_cases[] = {
    {"on the cannon", {cannon_x, cannon_y}, lowest_aim_right},
    {"level to the right", {window_size - 1, cannon_y}, lowest_aim_right},
    {"level to the left", {0, cannon_y}, lowest_aim_left},
    {"below to the right", {300, 349}, lowest_aim_right},
    {"below to the left", {40, 349}, lowest_aim_left},
    {"left of the window, below", {-100, 400}, lowest_aim_left},
    {"straight above at height 100", {cannon_x, cannon_y - 100}, 0x1.67c554p+6f},  // 89.9427032
    {"up and to the left", {0, 170}, 0x1.1320a8p+7f},  // 137.563782; all-double gives 137.563766
};

TEST(Aiming, AngleFollowsTheMouseWithinItsLimits) {
    for (const AimCase& c : aim_cases) {
        State s = empty_board();
        place(s, 0, 1, kolor_green);
        FakeHost host;
        host.mouse_at = c.mouse;
        frame(s, host);
        EXPECT_EQ(s.stan, c.stan) << c.name;
    }
}

TEST(Aiming, StraightAboveStaysJustUnderNinetyDegrees) {
    State s = empty_board();
    place(s, 0, 1, kolor_green);
    FakeHost host;
    host.mouse_at = {cannon_x, cannon_y - 100};
    frame(s, host);
    EXPECT_LT(s.stan, 90.0f);
    EXPECT_NEAR(s.stan, 89.94f, 0.005f);
}

TEST(Aiming, PauseKeepsTheAngle) {
    State s = empty_board();
    place(s, 0, 1, kolor_green);
    FakeHost host;
    host.mouse_at = {0, 170};
    frame(s, host);
    const float before = s.stan;
    s.pause = true;
    host.mouse_at = {349, 0};
    frame(s, host);
    EXPECT_EQ(s.stan, before);
    s.pause = false;
    frame(s, host);
    EXPECT_NE(s.stan, before);
}

}  // namespace
}  // namespace bublarium::testing
