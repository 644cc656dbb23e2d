// The aiming help draws the path the rules' aim guide traced, point for point, and the landing cell only
// when that trace met a ball.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "screens/aim_help.hpp"
#include "screens/aim_look.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

struct HelpCase {
    const char* name;
    std::function<void(State&)> board;
    MousePosition mouse;
    bool lands;
};

// A board whose only ball, (55, 24), lies out of every path below.
State traced(const HelpCase& c) {
    State s = empty_board();
    place(s, 0, 1, kolor_green);
    c.board(s);
    FakeHost host;
    host.mouse_at = c.mouse;
    frame(s, host);
    return s;
}

const HelpCase cases[] = {
    {"straight up, off the ceiling and down", [](State&) {}, {cannon_x, 100}, false},
    {"onto the ball above the cannon", [](State& s) { place(s, 0, 6, kolor_green); }, {cannon_x, 100}, true},
    {"six bounces between the walls and the ceiling", [](State&) {}, {window_size - 1, cannon_y}, false},
    {"off the ceiling onto a ball", [](State& s) { place(s, 2, 4, kolor_green); }, {140, 20}, true},
    {"eight wall bounces", [](State& s) { s.poz_belki = -3000; }, {window_size - 1, cannon_y}, false},
    // A wall and the ceiling at point 8, then a ball: the rules store the bounce in the landing's place.
    {"a wall and the ceiling at the last point",
     [](State& s) {
         s.poz_belki = -637;
         const int ball = place(s, 0, 11, kolor_yellow);
         s.x[ball] = 39.0538f;
         s.y[ball] = -637.9f;
     },
     {window_size - 1, cannon_y},
     false},
};

bool same(const FieldSpot& a, float x, float y) { return a.x == x && a.y == y; }

TEST(AimHelp, DotsRunThroughEveryTracedPointAndAlongThePathBetween) {
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.name);
        const State s = traced(c);
        const AimHelp help = aim_help(s);
        // The line of the rules' full guide: the cannon, then path points 1..c, at most the nine it holds.
        std::vector<FieldSpot> points{{static_cast<float>(cannon_x), static_cast<float>(cannon_y)}};
        for (int n = 1; n <= s.c && n < guide_landing_point; ++n) points.push_back({s.pozx[n], s.pozy[n]});
        ASSERT_FALSE(help.dots.empty());
        std::size_t dot = 0;
        for (std::size_t n = 1; n < points.size(); ++n) {
            const FieldSpot from = points[n - 1];
            const FieldSpot to = points[n];
            ASSERT_LT(dot, help.dots.size());
            EXPECT_TRUE(same(help.dots[dot], from.x, from.y)) << "a dot on traced point " << n - 1;
            const float length = std::hypot(to.x - from.x, to.y - from.y);
            float along = 0;
            for (++dot; dot < help.dots.size() && !same(help.dots[dot], to.x, to.y); ++dot) {
                const FieldSpot d = help.dots[dot];
                const float next = std::hypot(d.x - from.x, d.y - from.y);
                EXPECT_NEAR(next - along, aim_help_dot_gap, 1e-3f) << "dot " << dot;
                EXPECT_LT(next, length) << "dot " << dot;
                // On the segment: its distance from the line through the two points.
                const float off = ((to.x - from.x) * (d.y - from.y) - (to.y - from.y) * (d.x - from.x)) / length;
                EXPECT_NEAR(off, 0, 1e-3f) << "dot " << dot;
                along = next;
            }
            EXPECT_LE(length - along, aim_help_dot_gap) << "no gap wider than the dots' before point " << n;
        }
        ASSERT_EQ(dot, help.dots.size() - 1) << "the last dot is the path's last point";
        EXPECT_TRUE(same(help.dots.back(), points.back().x, points.back().y));
        ASSERT_EQ(help.landing.has_value(), c.lands);
        if (c.lands) {
            EXPECT_TRUE(same(*help.landing, s.pozx[guide_landing_point], s.pozy[guide_landing_point]));
            EXPECT_TRUE(same(*help.landing, points.back().x, points.back().y));
        }
    }
}

TEST(AimHelp, NothingWhileTheRulesDrawTheWholePath) {
    HelpCase with_bonus = cases[1];
    with_bonus.board = [](State& s) {
        place(s, 0, 6, kolor_green);
        s.bonus = 3;
    };
    const AimHelp help = aim_help(traced(with_bonus));
    EXPECT_TRUE(help.dots.empty());
    EXPECT_FALSE(help.landing);
}

}  // namespace
}  // namespace bublarium::testing
