// Which balls a landing dooms: pairs, groups of three or more, and how far the flood of one colour reaches.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "tests/play.hpp"

namespace bublarium::testing {
namespace {

// A board cell by row and column, used for pair marks and expected pops.
struct Cell {
    int row;
    int column;
};

// Straight up from the cannon the shot meets the ball in (0,6) from below and takes the cell (1,7).
constexpr int up_x = cannon_x;
constexpr int up_y = 0;

// The first yellow lands in (1,7) beside the lone yellow (0,6): both get pair marks, nothing pops,
// and the score is 10. The second yellow touches only the new ball, yet the pair counts toward the
// group, so all three pop.
TEST(GroupMarking, ASingleNeighbourMakesAPairThatAThirdBallPops) {
    State s = board({{0, 6, kolor_yellow}, {0, 1, kolor_green}});
    FakeHost host;
    const int a = cell_slot(0, 6);
    const int anchor = cell_slot(0, 1);
    load(s, {kolor_yellow, kolor_yellow, kolor_green, kolor_green, kolor_green});

    shoot(s, host, up_x, up_y);
    // After a shot the loaded pointer has moved on, so the ball just fired sits one slot below it.
    const int b = s.k - 1;
    ASSERT_TRUE(at_cell(s, b, 1, 7));
    settle(s, host);
    EXPECT_EQ(s.parowanie[a], parowanie_paired);
    EXPECT_EQ(s.parowanie[b], parowanie_paired);
    EXPECT_TRUE(hanging(s, a) && s.kula[a]);
    EXPECT_TRUE(hanging(s, b) && s.kula[b]);
    EXPECT_EQ(s.score, 10);

    // The second ball meets the new one from below and goes into (2,6), touching only it.
    shoot(s, host, up_x, up_y);
    const int c = s.k - 1;
    ASSERT_TRUE(at_cell(s, c, 2, 6));
    settle(s, host);
    for (int slot : {a, b, c}) {
        EXPECT_TRUE(gone(s, slot)) << "slot " << slot;
    }
    // The green anchor at (0,1) touches none of them and stays, so the round goes on.
    EXPECT_TRUE(hanging(s, anchor));
    // 10 for the first landing, then 10 for the second plus 15 for each of the three popped balls.
    EXPECT_EQ(s.score, 10 + 10 + 3 * 15);
}

// One case of the landing in (1,7): the balls set around it, the pair marks they start with, which
// of them pop, whether the shot pops, and the score once settled.
struct Neighbourhood {
    std::string name;
    std::vector<Ball> balls;   // besides the ball in (0,1) that keeps the round going
    std::vector<Cell> paired;  // pair marks as the round builder leaves them
    std::vector<Cell> popped;
    bool new_ball_pops;
    int score;
};

// Lets gtest show a case by its name.
void PrintTo(const Neighbourhood& n, std::ostream* os) { *os << n.name; }

class GroupOutcome : public ::testing::TestWithParam<Neighbourhood> {};

// Each case starts from the anchor alone, adds its balls and pair marks, then fires a yellow
// straight up into (1,7).
TEST_P(GroupOutcome, LandingInCell17) {
    const Neighbourhood& n = GetParam();
    State s = board({{0, 1, kolor_green}});
    for (const Ball& b : n.balls) {
        place(s, b.row, b.column, b.kolor, b.specjal);
    }
    for (const Cell& c : n.paired) {
        s.parowanie[cell_slot(c.row, c.column)] = parowanie_paired;
    }
    FakeHost host;
    load(s, {kolor_yellow, kolor_green, kolor_green});

    shoot(s, host, up_x, up_y);
    const int landed = s.k - 1;
    ASSERT_TRUE(at_cell(s, landed, 1, 7));
    settle(s, host);

    // A ball listed in popped must be gone; every other placed ball must still hang with kula set.
    for (const Ball& b : n.balls) {
        const int slot = cell_slot(b.row, b.column);
        bool pops = false;
        for (const Cell& c : n.popped) {
            pops = pops || (c.row == b.row && c.column == b.column);
        }
        if (pops) {
            EXPECT_TRUE(gone(s, slot)) << "(" << b.row << "," << b.column << ") should have popped";
        } else {
            EXPECT_TRUE(hanging(s, slot) && s.kula[slot]) << "(" << b.row << "," << b.column << ") should hang";
        }
    }
    EXPECT_EQ(gone(s, landed), n.new_ball_pops);
    EXPECT_EQ(s.score, n.score);
}

// Scores read as 10 for the landing plus 15 per popped ball, the shot included: two neighbours and
// the shot give 10 + 3 * 15 = 55, the flood case pops three neighbours and the shot, 10 + 4 * 15 =
// 70. An ice ball of the colour makes no group, so the shot just pairs for 10; a target ball
// counts as a member and adds 3.
INSTANTIATE_TEST_SUITE_P(
    Neighbours, GroupOutcome,
    ::testing::Values(Neighbourhood{"OneUnpairedNeighbourPairsUp", {{0, 6, kolor_yellow}}, {}, {}, false, 10},
                      Neighbourhood{"TwoUnpairedNeighboursThatDoNotTouchPop",
                                    {{0, 6, kolor_yellow}, {1, 8, kolor_yellow}, {0, 7, kolor_green}},
                                    {},
                                    {{0, 6}, {1, 8}},
                                    true,
                                    10 + 3 * 15},
                      Neighbourhood{"APairedNeighbourPopsWithItsPartner",
                                    {{0, 6, kolor_yellow}, {0, 5, kolor_yellow}},
                                    {{0, 6}, {0, 5}},
                                    {{0, 6}, {0, 5}},
                                    true,
                                    10 + 3 * 15},
                      Neighbourhood{
                          "TheFloodFollowsTheColourPastTheNeighbours",
                          {{0, 6, kolor_yellow}, {0, 5, kolor_yellow}, {0, 4, kolor_yellow}, {0, 3, kolor_red}},
                          {{0, 6}, {0, 5}, {0, 4}},
                          {{0, 6}, {0, 5}, {0, 4}},
                          true,
                          10 + 4 * 15},
                      Neighbourhood{"OtherColoursAroundStay",
                                    {{0, 6, kolor_yellow}, {1, 8, kolor_yellow}, {0, 7, kolor_red}, {0, 8, kolor_red}},
                                    {},
                                    {{0, 6}, {1, 8}},
                                    true,
                                    10 + 3 * 15},
                      Neighbourhood{"AnIceBallOfTheColourThawsButDoesNotCount",
                                    {{0, 6, kolor_yellow}, {1, 8, kolor_yellow, specjal_ice}, {0, 7, kolor_green}},
                                    {},
                                    {},
                                    false,
                                    10},
                      Neighbourhood{"ATargetBallOfTheColourCountsAndPays",
                                    {{0, 6, kolor_yellow, specjal_target}, {1, 8, kolor_yellow}, {0, 7, kolor_green}},
                                    {},
                                    {{0, 6}, {1, 8}},
                                    true,
                                    10 + 3 * 15 + 3}),
    [](const ::testing::TestParamInfo<Neighbourhood>& info) { return info.param.name; });

// Checked straight after shoot, without settle: the ice ball in (1,8) touched by the landing is
// already plain and unmarked.
TEST(GroupMarking, AThawedIceBallIsPlainAfterTheLanding) {
    State s =
        board({{0, 1, kolor_green}, {0, 6, kolor_yellow}, {1, 8, kolor_yellow, specjal_ice}, {0, 7, kolor_green}});
    FakeHost host;
    load(s, {kolor_yellow, kolor_green, kolor_green});
    shoot(s, host, up_x, up_y);
    EXPECT_EQ(s.specjal[cell_slot(1, 8)], specjal_plain);
    EXPECT_EQ(s.parowanie[cell_slot(1, 8)], parowanie_unpaired);
}

// (0,6) and (1,6) are a yellow pair. A pass-through shot knocks (1,6) away; the pair mark of (0,6)
// stays until the mark refresh, which comes when the shot after a landing is fired.
class PairMarkOfALostPartner : public ::testing::TestWithParam<bool> {};

TEST_P(PairMarkOfALostPartner, LastsUntilTheRefreshAfterTheNextLanding) {
    const bool landing_between = GetParam();
    State s = board({{0, 6, kolor_yellow}, {1, 6, kolor_yellow}, {0, 10, kolor_red}});
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    s.parowanie[cell_slot(1, 6)] = parowanie_paired;
    FakeHost host;
    // The extra red in the first queue is the shot that lands beside (0,10) between the
    // pass-through shot and the yellow.
    if (landing_between) {
        load(s, {kolor_red, kolor_red, kolor_yellow, kolor_red, kolor_red});
    } else {
        load(s, {kolor_red, kolor_yellow, kolor_red, kolor_red});
    }
    // With przenikanie set, the red aimed at (145,0) passes through balls and knocks (1,6) off
    // while (0,6) keeps hanging.
    s.przenikanie = true;
    shoot(s, host, 145, 0);
    ASSERT_EQ(s.laczenie[cell_slot(1, 6)], laczenie_falling) << "knocked away";
    ASSERT_EQ(s.laczenie[cell_slot(0, 6)], laczenie_hanging);
    settle(s, host);
    if (landing_between) {
        shoot(s, host, 271, 0);  // lands beside (0,10)
        // Two shots fired since the board was built: the pass-through and the red landing.
        ASSERT_EQ(s.k, first_loaded_slot + 2);
    }
    const int before = s.score;
    shoot(s, host, up_x, up_y);  // yellow into (1,7), beside (0,6)
    const int landed = s.k - 1;
    ASSERT_TRUE(at_cell(s, landed, 1, 7));
    settle(s, host);
    // With a landing between, the refresh at the next launch cleared the mark of (0,6), so the
    // yellow only pairs with it for +10. Without one, (0,6) still counts as paired and pops with
    // the shot: 10 + 2 * 15.
    if (landing_between) {
        EXPECT_TRUE(hanging(s, cell_slot(0, 6)) && s.kula[cell_slot(0, 6)]);
        EXPECT_EQ(s.parowanie[landed], parowanie_paired);
        EXPECT_EQ(s.score, before + 10);
    } else {
        EXPECT_TRUE(gone(s, cell_slot(0, 6)));
        EXPECT_TRUE(gone(s, landed));
        EXPECT_EQ(s.score, before + 10 + 2 * 15);
    }
}

INSTANTIATE_TEST_SUITE_P(Refresh, PairMarkOfALostPartner, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ClearedAfterALandingBetween" : "KeptWithoutALandingBetween";
                         });

TEST(GroupMarking, ALandingPairsAgainWhatTheRefreshCleared) {
    // (0,5)-(0,6) a pair. The refresh at the second launch clears both (their last test pairs fail);
    // the landing beside (0,6) pairs them again before the group test, so all three pop.
    State s = board({{0, 5, kolor_yellow}, {0, 6, kolor_yellow}, {0, 10, kolor_red}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    FakeHost host;
    load(s, {kolor_red, kolor_yellow, kolor_red, kolor_red});
    // The red lands beside (0,10); the launch after this landing is the one that refreshes the
    // marks.
    shoot(s, host, 271, 0);
    ASSERT_EQ(s.k, first_loaded_slot + 1);
    // Fires the yellow by hand and runs two frames: enough for the launch and its refresh, while
    // the ball is still flying.
    host.mouse_at = {up_x, up_y};
    host.click();
    run(s, host, 2);
    ASSERT_FALSE(s.kolizja);
    EXPECT_EQ(s.parowanie[cell_slot(0, 5)], parowanie_unpaired);
    EXPECT_EQ(s.parowanie[cell_slot(0, 6)], parowanie_unpaired);
    while (!s.kolizja) frame(s, host);
    settle(s, host);
    EXPECT_TRUE(gone(s, cell_slot(0, 5)));
    EXPECT_TRUE(gone(s, cell_slot(0, 6)));
    EXPECT_TRUE(gone(s, s.k - 1));
    // 10 for the red landing, then 10 for the yellow plus 15 for each of the three popped balls.
    EXPECT_EQ(s.score, 10 + 10 + 3 * 15);
}

// A chain of one colour laid out so that every link lies in a lower slot than the one before it:
// the flood then moves one link per pass, and its 24 passes reach 24 links past the first.
std::vector<Cell> falling_slot_chain(int links) {
    std::vector<Cell> chain;
    // Rows 4, 2 and 0 are walked in opposite directions and joined by (3,1) and (1,12), so each
    // cell touches the one before; the full walk of 35 cells is cut to the length asked for.
    for (int c = 11; c >= 1; --c) chain.push_back({4, c});
    chain.push_back({3, 1});
    for (int c = 1; c <= 11; ++c) chain.push_back({2, c});
    chain.push_back({1, 12});
    for (int c = 11; c >= 1; --c) chain.push_back({0, c});
    chain.resize(static_cast<std::size_t>(links));
    return chain;
}

class FloodReach : public ::testing::TestWithParam<int> {};

TEST_P(FloodReach, TwentyFourPassesAgainstTheSlotOrder) {
    const int links = GetParam();
    const std::vector<Cell> chain = falling_slot_chain(links);
    State s = board({});
    // Link j goes into slot 120 - j rather than its cell's own slot, so the chain runs against the
    // slot order while its cells stay adjacent.
    constexpr int first_slot = 120;
    for (int j = 0; j < links; ++j) {
        place_in_slot(s, first_slot - j, chain[j].row, chain[j].column, kolor_yellow);
        s.parowanie[first_slot - j] = parowanie_paired;
    }
    FakeHost host;
    load(s, {kolor_yellow, kolor_yellow, kolor_yellow});

    // From the lower right the shot meets the head of the chain, (4,11), from below and takes (5,12).
    shoot(s, host, 325, 100);
    ASSERT_TRUE(at_cell(s, s.k - 1, 5, 12));
    settle(s, host);

    for (int j = 0; j < links; ++j) {
        const int slot = first_slot - j;
        // The head and the 24 links past it, j = 0..24, pop; with 26 links the last one, (0,10),
        // is out of reach and keeps hanging with its pair mark.
        if (j <= 24) {
            EXPECT_TRUE(gone(s, slot)) << "link " << j;
        } else {
            EXPECT_TRUE(s.kula[slot] && s.x[slot] > board_left) << "link " << j;
            EXPECT_EQ(s.parowanie[slot], parowanie_paired) << "link " << j;
        }
    }
}

// 25 links lie just within the flood's reach, 26 one link past it.
INSTANTIATE_TEST_SUITE_P(Chains, FloodReach, ::testing::Values(25, 26));

}  // namespace
}  // namespace bublarium::testing
