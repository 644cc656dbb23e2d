#include <gtest/gtest.h>

#include <algorithm>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

// One running frame with the mouse at (mouse_x, mouse_y); the guide is traced in it.
void trace(State& s, int mouse_x, int mouse_y) {
    FakeHost host;
    host.mouse_at = {mouse_x, mouse_y};
    frame(s, host);
}

State board_with_far_ball() {
    State s = empty_board();
    place(s, 0, 1, kolor_green);  // (55, 24): out of every path below
    return s;
}

void expect_hidden_markers(const State& s, int from) {
    for (int n = from; n <= 5; ++n) {
        EXPECT_EQ(s.pozycjax[n], hidden_marker) << "marker " << n;
        EXPECT_EQ(s.pozycjay[n], hidden_marker) << "marker " << n;
    }
}

TEST(AimGuide, StraightUpBouncesOnceOffTheCeiling) {
    State s = board_with_far_ball();
    trace(s, cannon_x, 100);
    EXPECT_EQ(s.c, 2) << "the bottom point is the final path point";
    EXPECT_EQ(s.pozycjax[1], cannon_x);
    EXPECT_EQ(s.pozycjay[1], s.poz_belki + 6);
    EXPECT_EQ(s.rotacja[1], 90);
    EXPECT_LE(s.pozy[1], 24.0f);
    EXPECT_GT(s.pozy[2], guide_bottom_y);
    expect_hidden_markers(s, 2);
    EXPECT_EQ(s.pozx[guide_landing_point], 0.0f) << "no ball met: the landing point stays";
    EXPECT_EQ(s.pozy[guide_landing_point], 0.0f);
}

TEST(AimGuide, ShallowAimBouncesBetweenTheWalls) {
    struct Marker {
        int x;
        int rotation;
    };
    // Right wall, left wall, ceiling, then back down between the walls.
    const Marker expected[] = {{right_wall_x, 180}, {left_wall_x, 0}, {-1, 90}, {right_wall_x, 180}, {left_wall_x, 0}};
    State s = board_with_far_ball();
    trace(s, window_size - 1, cannon_y);
    ASSERT_EQ(s.stan, lowest_aim_right);
    EXPECT_EQ(s.c, 7) << "six bounces, then the bottom point";
    for (int n = 1; n <= 5; ++n) {
        const Marker& m = expected[n - 1];
        EXPECT_EQ(s.rotacja[n], m.rotation) << "marker " << n;
        if (m.rotation == 90) {
            EXPECT_EQ(s.pozycjax[n], static_cast<int>(s.pozx[n])) << "marker " << n;
            EXPECT_EQ(s.pozycjay[n], s.poz_belki + 6) << "marker " << n;
        } else {
            EXPECT_EQ(s.pozycjax[n], m.x) << "marker " << n;
            EXPECT_EQ(s.pozycjay[n], static_cast<int>(s.pozy[n])) << "truncated height of bounce " << n;
        }
    }
    EXPECT_EQ(s.pozycjay[1], 266);
    EXPECT_EQ(s.pozycjay[2], 139);
}

TEST(AimGuide, EightWallBouncesEndTheTrace) {
    State s = board_with_far_ball();
    s.poz_belki = -3000;  // a ceiling out of reach, so that the path only meets the walls
    trace(s, window_size - 1, cannon_y);
    EXPECT_EQ(s.c, 9);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(s.pozycjax[n], n % 2 == 1 ? right_wall_x : left_wall_x) << "marker " << n;
        EXPECT_EQ(s.rotacja[n], n % 2 == 1 ? 180 : 0) << "marker " << n;
    }
    EXPECT_LT(s.pozy[8], s.pozy[7]);
}

// When one step records a wall and the ceiling at path point 8 and the probe then touches a ball, no
// landing is worked out: nothing is stored past index 9.
TEST(AimGuide, TraceNeverWritesPastItsLastPoint) {
    State s = board_with_far_ball();
    // With this ceiling the eighth wall bounce of a 25-degree path, at (39.05, -620.89), is also a
    // ceiling bounce; the ball lies 17 pixels above it and was out of reach a step earlier.
    s.poz_belki = -637;
    const int ball = place(s, 0, 11, kolor_yellow);
    s.x[ball] = 39.0538f;
    s.y[ball] = -637.9f;
    trace(s, window_size - 1, cannon_y);
    EXPECT_EQ(s.c, 10);
    EXPECT_EQ(s.rotacja[8], 0) << "left wall";
    EXPECT_EQ(s.rotacja[9], 90) << "ceiling";
    EXPECT_EQ(s.pozycjay[9], s.poz_belki + 6);
    EXPECT_EQ(s.pozx[guide_landing_point], s.pozx[8]) << "point 9 is the bounce, not a landing";
    EXPECT_EQ(s.pozy[guide_landing_point], s.pozy[8]);
    EXPECT_EQ(s.pozy[0], s.pozy[guide_landing_point]) << "the probe is intact";
    EXPECT_EQ(s.pozycjax[0], 0);
    EXPECT_EQ(s.zderzenie_x, s.pozx[guide_landing_point]);
}

struct SideHit {
    const char* name;
    int row;
    int column;
    MousePosition mouse;
    CellCentre predicted;
};

// The probe meets the ball from the side, within 4.8 pixels of its height.
const SideHit side_hits[] = {
    {"left outer column", 6, 1, {0, 108}, cell_centre(7, 1, 12)},
    {"right outer column", 6, 11, {179, 325}, cell_centre(7, 12, 12)},
    {"middle of the row", 6, 6, {0, 208}, cell_centre(6, 5, 12)},
};

TEST(AimGuide, SideHitsBesideTheWallsPredictTheRowBelow) {
    for (const SideHit& h : side_hits) {
        State s = board_with_far_ball();
        const int ball = place(s, h.row, h.column, kolor_green);
        trace(s, h.mouse.x, h.mouse.y);
        EXPECT_NEAR(s.pozy[0], s.y[ball], 4.8f) << h.name;
        EXPECT_EQ(s.pozx[guide_landing_point], h.predicted.x) << h.name;
        EXPECT_FLOAT_EQ(s.pozy[guide_landing_point], h.predicted.y) << h.name;
        EXPECT_EQ(s.pozx[guide_landing_point], s.pozx[s.c]) << "the landing point is the final path point";
        EXPECT_EQ(s.zderzenie_x, s.pozx[guide_landing_point]);
        EXPECT_EQ(s.zderzenie_y, s.pozy[guide_landing_point]);
    }
}

// A path that comes down after the ceiling bounce onto the ball in (2, 4) predicts the row above it.
// Balls that have just come loose are no obstacle to the probe, but the reference climbs to one that lies
// a row higher within 12 pixels of the probe, and the cell is then worked out from that ball: the probe is
// below it and falling, so the cell is beside it. A second row is climbed only when its ball comes later
// in slot order than the first one.
TEST(AimGuide, PredictionClimbsRows) {
    struct Case {
        const char* name;
        bool row_1;
        int row_0_slot;  // 0: none
        CellCentre predicted;
    };
    const int after_row_1 = 150;
    const Case cases[] = {
        {"nothing above", false, 0, cell_centre(1, 5, 12)},
        {"a loose ball above", true, 0, cell_centre(1, 4, 12)},
        {"two loose balls, the higher one later", true, after_row_1, cell_centre(0, 5, 12)},
        {"two loose balls, the higher one earlier", true, cell_slot(0, 4), cell_centre(1, 4, 12)},
    };
    for (const Case& c : cases) {
        State s = board_with_far_ball();
        place(s, 2, 4, kolor_green);  // (127, 65.568)
        if (c.row_1) {
            s.laczenie[place(s, 1, 5, kolor_yellow)] = laczenie_falling;  // (139, 44.784)
        }
        if (c.row_0_slot != 0) {
            const CellCentre above = cell_centre(0, 4, 12);  // (127, 24)
            s.x[c.row_0_slot] = above.x;
            s.y[c.row_0_slot] = above.y;
            s.laczenie[c.row_0_slot] = laczenie_falling;
            s.k = std::max(s.k, c.row_0_slot + 1);
        }
        trace(s, 140, 20);
        EXPECT_EQ(s.rotacja[1], 90) << c.name;
        EXPECT_EQ(s.c, 2) << c.name;
        EXPECT_LE(s.pozy[0], 65.568f - 4.8f) << c.name;
        EXPECT_EQ(s.pozx[guide_landing_point], c.predicted.x) << c.name;
        EXPECT_FLOAT_EQ(s.pozy[guide_landing_point], c.predicted.y) << c.name;
    }
}

TEST(AimGuide, FullGuideTakesTheLandingPointOffTheFieldAfterTheScene) {
    for (const int bonus : {0, 3}) {
        State s = board_with_far_ball();
        place(s, 0, 6, kolor_green);  // (175, 24), straight over the cannon
        s.bonus = bonus;
        FakeHost host;
        host.mouse_at = {cannon_x, 100};
        frame(s, host);
        const CellCentre landing = cell_centre(1, 7, 12);
        EXPECT_EQ(s.zderzenie_x, landing.x) << bonus;
        EXPECT_FLOAT_EQ(s.zderzenie_y, landing.y) << bonus;
        if (bonus > 0) {
            EXPECT_EQ(s.pozx[guide_landing_point], parked_x);
            EXPECT_EQ(s.pozy[guide_landing_point], off_field_y);
        } else {
            EXPECT_EQ(s.pozx[guide_landing_point], landing.x);
            EXPECT_FLOAT_EQ(s.pozy[guide_landing_point], landing.y);
        }

        // An aim that meets nothing leaves the marker where the point was left.
        host.mouse_at = {window_size - 1, cannon_y};
        frame(s, host);
        EXPECT_EQ(s.zderzenie_x, bonus > 0 ? parked_x : landing.x) << bonus;
    }
}

TEST(AimGuide, StandsStillWhilePaused) {
    State s = board_with_far_ball();
    place(s, 0, 6, kolor_green);
    FakeHost host;
    host.mouse_at = {window_size - 1, cannon_y};
    frame(s, host);
    const State before = s;
    host.key(Key::P);
    frame(s, host);  // the pause starts at the end of this frame
    const State paused = s;
    host.mouse_at = {cannon_x, 100};
    frame(s, host);
    frame(s, host);
    EXPECT_EQ(s.c, paused.c);
    EXPECT_EQ(s.pozx, paused.pozx);
    EXPECT_EQ(s.pozy, paused.pozy);
    EXPECT_EQ(s.pozycjax, paused.pozycjax);
    EXPECT_EQ(s.pozycjay, paused.pozycjay);
    EXPECT_EQ(s.rotacja, paused.rotacja);
    EXPECT_EQ(paused.pozycjax, before.pozycjax);
    host.key(Key::P);
    frame(s, host);
    frame(s, host);
    EXPECT_NE(s.pozycjax, paused.pozycjax) << "traced again once resumed";
}

}  // namespace
}  // namespace bublarium::testing
