// Where a shot that touches a ball comes to rest, and what its landing does to the shot and the score.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/cell_snap.hpp"
#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "resolution/landing.hpp"
#include "tests/play.hpp"

namespace bublarium::testing {
namespace {

struct Cell {
    int row;
    int column;
};

struct Approach {
    std::string name;
    int mouse_x;
    int mouse_y;
    Cell lands;
};

void PrintTo(const Approach& a, std::ostream* os) { *os << a.name; }

// (1,6) hangs from (0,5); shots come at it from every side, some after a bounce off the ceiling.
class SnapBesideRowOneBall : public ::testing::TestWithParam<Approach> {};

TEST_P(SnapBesideRowOneBall, TakesTheCellOnTheSideItCameFrom) {
    const Approach& a = GetParam();
    State s = board({{0, 5, kolor_yellow}, {1, 6, kolor_yellow}, {0, 11, kolor_red}});
    FakeHost host;
    load(s, {kolor_red, kolor_red, kolor_red});

    shoot(s, host, a.mouse_x, a.mouse_y);
    ASSERT_EQ(s.k, first_loaded_slot + 1) << "the shot should have landed";
    const int landed = first_loaded_slot;
    EXPECT_TRUE(at_cell(s, landed, a.lands.row, a.lands.column))
        << "landed at (" << s.x[landed] << ", " << s.y[landed] << ")";
    EXPECT_EQ(s.kolor[landed], kolor_red);
    EXPECT_EQ(s.laczenie[landed], laczenie_hanging);
    EXPECT_EQ(s.score, 10);
    // The shot is back at the cannon, at rest, loaded with the next colour.
    EXPECT_TRUE(s.kolizja);
    EXPECT_FALSE(s.ruch);
    EXPECT_EQ(s.ruchx, 0);
    EXPECT_EQ(s.ruchy, 0);
    EXPECT_EQ(s.x[shot_slot], cannon_x);
    EXPECT_EQ(s.y[shot_slot], cannon_y);
}

INSTANTIATE_TEST_SUITE_P(Sides, SnapBesideRowOneBall,
                         ::testing::Values(Approach{"LevelFromTheLeftSameRow", 780, 0, {1, 5}},
                                           Approach{"LevelFromTheRightSameRow", 488, 0, {1, 7}},
                                           Approach{"FromBelowLeftRowBelow", 818, 0, {2, 5}},
                                           Approach{"FromBelowRightRowBelow", 508, 0, {2, 6}},
                                           Approach{"DownOntoItRowAbove", 459, 0, {0, 6}},
                                           Approach{"UnderItAfterTheCeilingFromTheRightSameRow", -363, 0, {1, 7}},
                                           Approach{"UnderItAfterTheCeilingFromTheLeftSameRow", 679, 0, {1, 5}}),
                         [](const ::testing::TestParamInfo<Approach>& info) { return info.param.name; });

struct EdgeApproach {
    std::string name;
    std::vector<Ball> balls;
    int mouse_x;
    int mouse_y;
    Cell lands;
};

void PrintTo(const EdgeApproach& a, std::ostream* os) { *os << a.name; }

// Met from below on its outer side, a ball at the edge sends the new ball inwards: there is no cell outside.
class SnapAtTheEdge : public ::testing::TestWithParam<EdgeApproach> {};

TEST_P(SnapAtTheEdge, FromBelowOnTheOuterSideGoesInwards) {
    const EdgeApproach& a = GetParam();
    State s = empty_board();
    for (const Ball& b : a.balls) place(s, b.row, b.column, b.kolor);
    FakeHost host;
    load(s, {kolor_red, kolor_red, kolor_red});
    shoot(s, host, a.mouse_x, a.mouse_y);
    ASSERT_EQ(s.k, first_loaded_slot + 1);
    EXPECT_TRUE(at_cell(s, first_loaded_slot, a.lands.row, a.lands.column))
        << "landed at (" << s.x[first_loaded_slot] << ", " << s.y[first_loaded_slot] << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SnapAtTheEdge,
    ::testing::Values(
        EdgeApproach{"Left", {{0, 1, kolor_yellow}, {1, 1, kolor_yellow}, {0, 6, kolor_red}}, 10, 0, {2, 1}},
        EdgeApproach{"Right", {{0, 11, kolor_yellow}, {1, 12, kolor_yellow}, {0, 6, kolor_red}}, 490, -300, {2, 11}}),
    [](const ::testing::TestParamInfo<EdgeApproach>& info) { return info.param.name; });

struct Contact {
    Cell touched;
    float shot_x;
    float shot_dy;  // shot height relative to the touched ball
    float ruchy;
    Cell lands;  // column 0 or 12 of an even row lies outside the walls: no test that a cell is free
};

// Shots this close to a band edge or a wall are rare in play, so the cell is asked for directly.
TEST(Snap, RowByHeightWithinFourPointEightAndNoRoomBesideTheOutermostBalls) {
    const std::vector<Contact> cases = {
        {{2, 6}, 160.0f, -5.0f, -3.0f, {1, 6}},  // above: the row above
        {{2, 6}, 160.0f, -4.5f, -3.0f, {2, 5}},  // level: beside it
        {{2, 6}, 160.0f, 4.5f, -3.0f, {2, 5}},
        {{2, 6}, 160.0f, 5.0f, -3.0f, {3, 6}},         // below and rising: the row below
        {{2, 6}, 160.0f, 5.0f, 3.0f, {2, 5}},          // below and falling: beside it
        {{2, 1}, same_row_left, 2.0f, -3.0f, {3, 1}},  // level, but at the walls: the row below
        {{2, 1}, same_row_left + 0.5f, 2.0f, -3.0f, {2, 0}},
        {{2, 11}, same_row_right, -2.0f, -3.0f, {3, 12}},
        {{2, 11}, same_row_right - 0.5f, -2.0f, -3.0f, {2, 12}},
    };
    for (const Contact& c : cases) {
        State s = board({{c.touched.row, c.touched.column, kolor_yellow}});
        const int touched = cell_slot(c.touched.row, c.touched.column);
        const Snap cell = snap_to_cell(s, touched, c.shot_x, s.y[touched] + c.shot_dy, c.ruchy);
        const CellCentre expected = cell_centre(c.lands.row, c.lands.column, s.r[1]);
        SCOPED_TRACE(::testing::Message() << "shot at (" << c.shot_x << ", " << c.shot_dy << ") moving " << c.ruchy);
        EXPECT_EQ(cell.reference, touched);
        EXPECT_NEAR(cell.x, expected.x, 1e-3);
        EXPECT_NEAR(cell.y, expected.y, 1e-3);
    }
}

struct Climb {
    std::string name;
    bool upper_ball;        // a ball in (1,6) above the touched ball, landed after it (a later slot)
    bool upper_ball_above;  // and (0,5) above that, landed later still
    Cell lands;
};

void PrintTo(const Climb& c, std::ostream* os) { *os << c.name; }

// The shot comes up past (2,6) on its left and touches it from above: it is placed relative to the
// ball in the row above that lies over it, and from that one to the row above again, if there are such.
class RowClimb : public ::testing::TestWithParam<Climb> {};

TEST_P(RowClimb, FromAboveTheReferenceClimbsToTheBallOverTheShot) {
    const Climb& c = GetParam();
    State s = board({{2, 6, kolor_yellow}, {0, 11, kolor_red}});
    if (c.upper_ball_above) {
        place_in_slot(s, 141, 0, 5, kolor_blue);
    } else {
        place(s, 0, 5, kolor_blue);
    }
    if (c.upper_ball) {
        place_in_slot(s, 140, 1, 6, kolor_blue);
    }
    FakeHost host;
    load(s, {kolor_red, kolor_red, kolor_red});
    shoot(s, host, 836, 0);
    ASSERT_EQ(s.k, first_loaded_slot + 1);
    EXPECT_TRUE(at_cell(s, first_loaded_slot, c.lands.row, c.lands.column))
        << "landed at (" << s.x[first_loaded_slot] << ", " << s.y[first_loaded_slot] << ")";
}

INSTANTIATE_TEST_SUITE_P(Rows, RowClimb,
                         ::testing::Values(Climb{"NoBallAboveTakesTheRowAbove", false, false, {1, 6}},
                                           Climb{"BallAboveBecomesTheReference", true, false, {2, 5}},
                                           Climb{"ClimbsTwoRowsWithoutCheckingTheCellIsFree", true, true, {1, 6}}),
                         [](const ::testing::TestParamInfo<Climb>& info) { return info.param.name; });

TEST(Landing, AQuestionShotTakesTheColourOfTheBallItTouched) {
    // Same climb as above: the touched ball is the red (2,6), the reference moves to the blue (1,6).
    State s = board({{2, 6, kolor_red}, {0, 5, kolor_blue}, {0, 11, kolor_cyan}});
    place_in_slot(s, 140, 1, 6, kolor_blue);
    FakeHost host;
    load(s, {kolor_cyan, kolor_cyan, kolor_cyan});
    s.specjal[shot_slot] = specjal_question;
    run(s, host, 1);
    ASSERT_EQ(s.kolor[shot_slot], kolor_question);

    shoot(s, host, 836, 0);
    ASSERT_TRUE(at_cell(s, first_loaded_slot, 2, 5));
    EXPECT_EQ(s.kolor[first_loaded_slot], kolor_red);
    EXPECT_EQ(s.specjal[first_loaded_slot], specjal_plain);
    EXPECT_EQ(s.specjal[shot_slot], specjal_plain);
    EXPECT_EQ(s.kolor[shot_slot], kolor_cyan);
}

TEST(Landing, AShotLandsAgainstABallThatIsPopping) {
    // The ceiling has come down once. (9,6) and (10,6) are a yellow pair just above the cannon.
    State s = board({{9, 6, kolor_yellow}, {10, 6, kolor_yellow}, {0, 1, kolor_red}});
    s.poz_belki += 24;
    s.belka_y = static_cast<float>(s.poz_belki);
    for (int slot : {cell_slot(9, 6), cell_slot(10, 6), cell_slot(0, 1)}) {
        s.y[slot] += 24;
    }
    s.parowanie[cell_slot(9, 6)] = parowanie_paired;
    s.parowanie[cell_slot(10, 6)] = parowanie_paired;
    FakeHost host;
    load(s, {kolor_yellow, kolor_red, kolor_red, kolor_red});

    // The first shot pops the pair and itself; the second is requested in the frame of that landing
    // (a click in every frame of the flight) and reaches the popping balls before they are gone.
    host.mouse_at = {cannon_x, 0};
    const int first = first_loaded_slot;
    for (int n = 0; n < 100 && s.k == first; ++n) {
        host.click();
        frame(s, host);
    }
    ASSERT_TRUE(at_cell(s, first, 11, 7, 24));
    ASSERT_EQ(s.parowanie[first], parowanie_popping);
    ASSERT_TRUE(s.ruch);
    const int score_after_first = s.score;
    int first_before_landing = 0;
    for (int n = 0; n < 30 && s.k == first + 1; ++n) {
        first_before_landing = s.laczenie[first];
        frame(s, host);
    }
    const int second = first + 1;
    ASSERT_EQ(s.k, second + 1) << "the second shot should have landed";
    EXPECT_EQ(first_before_landing, laczenie_popping) << "landed against while still popping";
    // The ball pass draws it where it landed, before its fall moves it.
    const std::optional<BallShape> shown = host.drawn_slot(second);
    ASSERT_TRUE(shown.has_value());
    EXPECT_NEAR(shown->x, cell_centre(12, 6, s.r[1]).x, 1e-3);
    EXPECT_NEAR(shown->y, cell_centre(12, 6, s.r[1]).y + 24, 1e-3);
    EXPECT_EQ(s.score, score_after_first + 10);
    // Nothing present holds it, so it falls; so does the popping ball, at the size it had reached.
    EXPECT_EQ(s.laczenie[second], laczenie_falling);
    EXPECT_EQ(s.laczenie[first], laczenie_falling);
    const int size = s.z[first];
    EXPECT_GT(size, 1);
    run(s, host, 5);
    EXPECT_EQ(s.z[first], size);
    settle(s, host);
    EXPECT_FALSE(s.koniec_gry) << "a falling ball below the line loses nothing";
    EXPECT_TRUE(gone(s, second));
    EXPECT_TRUE(gone(s, first));
    EXPECT_EQ(s.laczenie[first], laczenie_retired);
    EXPECT_TRUE(hanging(s, cell_slot(0, 1)));
}

struct ScoredLanding {
    std::string name;
    std::vector<Ball> balls;
    std::vector<Cell> paired;
    int score;
};

void PrintTo(const ScoredLanding& l, std::ostream* os) { *os << l.name; }

// A landing is worth 10 whatever follows it; pops add their own 15 each, falls nothing.
class LandingScore : public ::testing::TestWithParam<ScoredLanding> {};

TEST_P(LandingScore, TenForTheLandingPlusFifteenPerPop) {
    const ScoredLanding& l = GetParam();
    State s = board({{0, 11, kolor_blue}});
    for (const Ball& b : l.balls) place(s, b.row, b.column, b.kolor, b.specjal);
    for (const Cell& c : l.paired) s.parowanie[cell_slot(c.row, c.column)] = parowanie_paired;
    FakeHost host;
    load(s, {kolor_yellow, kolor_blue, kolor_blue});
    shoot(s, host, cannon_x, 0);
    ASSERT_EQ(s.k, first_loaded_slot + 1);
    settle(s, host);
    EXPECT_EQ(s.score, l.score);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, LandingScore,
    ::testing::Values(ScoredLanding{"Alone", {{0, 6, kolor_red}, {0, 1, kolor_yellow}}, {}, 10},
                      ScoredLanding{"MakesAPair", {{0, 6, kolor_yellow}}, {}, 10},
                      ScoredLanding{
                          "PopsThree", {{0, 6, kolor_yellow}, {0, 5, kolor_yellow}}, {{0, 6}, {0, 5}}, 10 + 3 * 15},
                      ScoredLanding{"PopsThreeAndDropsTwo",
                                    {{0, 6, kolor_yellow}, {0, 5, kolor_yellow}, {1, 5, kolor_red}, {2, 5, kolor_red}},
                                    {{0, 6}, {0, 5}},
                                    10 + 3 * 15}),
    [](const ::testing::TestParamInfo<ScoredLanding>& info) { return info.param.name; });

}  // namespace
}  // namespace bublarium::testing
