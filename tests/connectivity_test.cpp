// Which balls still hang after a landing or while a pass-through shot is at the ceiling, and which fall.
#include <gtest/gtest.h>

#include <vector>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "resolution/connectivity.hpp"
#include "tests/play.hpp"

namespace bublarium::testing {
namespace {

struct Cell {
    int row;
    int column;
};

TEST(Connectivity, AClusterFallsWhenItsOnlyLinkPops) {
    // (0,5) and (0,6) are a yellow pair; the red cluster hangs from (0,6) alone.
    State s = board({{0, 5, kolor_yellow},
                     {0, 6, kolor_yellow},
                     {1, 7, kolor_red},
                     {1, 8, kolor_red},
                     {2, 7, kolor_red},
                     {0, 11, kolor_red}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    FakeHost host;
    load(s, {kolor_yellow, kolor_red, kolor_red});

    // The shot meets (0,5) from below on its left and takes (1,5).
    shoot(s, host, 142, 30);
    ASSERT_TRUE(at_cell(s, s.k - 1, 1, 5));
    for (Cell c : {Cell{1, 7}, Cell{1, 8}, Cell{2, 7}}) {
        EXPECT_EQ(s.laczenie[cell_slot(c.row, c.column)], laczenie_falling) << "(" << c.row << "," << c.column << ")";
    }
    EXPECT_TRUE(hanging(s, cell_slot(0, 11)));

    settle(s, host);
    for (Cell c : {Cell{0, 5}, Cell{0, 6}}) {
        EXPECT_TRUE(gone(s, cell_slot(c.row, c.column)));
        EXPECT_EQ(s.parowanie[cell_slot(c.row, c.column)], parowanie_popped);
    }
    for (Cell c : {Cell{1, 7}, Cell{1, 8}, Cell{2, 7}}) {
        const int slot = cell_slot(c.row, c.column);
        EXPECT_TRUE(gone(s, slot));
        EXPECT_EQ(s.laczenie[slot], laczenie_retired);
    }
    // Falling balls earn nothing of their own.
    EXPECT_EQ(s.score, 10 + 3 * 15);
}

// From the anchor (0,11) down the right edge to (4,11), then left along row 4: each step left lies in
// a lower slot, so the hold needs one more pass per step; (3,1) is reached in the 11th and last pass.
std::vector<Cell> hook_chain() {
    std::vector<Cell> chain = {{0, 11}, {1, 12}, {2, 11}, {3, 12}};
    for (int c = 11; c >= 1; --c) chain.push_back({4, c});
    chain.push_back({3, 1});
    return chain;
}

TEST(Connectivity, AHoldThatNeedsAnEleventhPassStillArrives) {
    State s = board({{0, 1, kolor_red}});  // the shot's colour is on the board, away from the chain
    for (Cell c : hook_chain()) place(s, c.row, c.column, kolor_yellow);
    FakeHost host;
    load(s, {kolor_red, kolor_yellow, kolor_yellow});
    shoot(s, host, cannon_x, 0);  // lands under (4,6): any landing runs the pass
    ASSERT_EQ(s.laczenie[s.k - 1], laczenie_hanging);
    for (Cell c : hook_chain()) {
        EXPECT_TRUE(hanging(s, cell_slot(c.row, c.column))) << "(" << c.row << "," << c.column << ")";
    }
}

TEST(Connectivity, AHoldThatNeedsATwelfthPassNeverArrives) {
    State s = board({{0, 1, kolor_red}});
    for (Cell c : hook_chain()) place(s, c.row, c.column, kolor_yellow);
    const int tail = place(s, 2, 1, kolor_yellow);  // above (3,1), in a lower slot still
    FakeHost host;
    load(s, {kolor_red, kolor_yellow, kolor_yellow});
    shoot(s, host, cannon_x, 0);
    EXPECT_EQ(s.laczenie[tail], laczenie_falling);
    for (Cell c : hook_chain()) {
        EXPECT_TRUE(hanging(s, cell_slot(c.row, c.column))) << "(" << c.row << "," << c.column << ")";
    }
    settle(s, host);
    EXPECT_TRUE(gone(s, tail));
}

struct BandCase {
    int lowered;  // pixels the ceiling has come down
    float y;      // height of a lone ball near the ceiling
    bool hangs;
};

class AnchorBand : public ::testing::TestWithParam<BandCase> {};

TEST_P(AnchorBand, ReachesTwentyEightPixelsBelowTheCeilingInclusive) {
    const BandCase c = GetParam();
    State s = board({{0, 6, kolor_blue}, {0, 1, kolor_cyan}});
    s.poz_belki += c.lowered;
    s.belka_y = static_cast<float>(s.poz_belki);
    s.y[cell_slot(0, 6)] += static_cast<float>(c.lowered);
    s.y[cell_slot(0, 1)] += static_cast<float>(c.lowered);
    const int lone = place(s, 0, 11, kolor_blue);
    s.y[lone] = c.y;
    FakeHost host;
    load(s, {kolor_cyan, kolor_blue, kolor_blue});
    shoot(s, host, cannon_x, 0);
    ASSERT_EQ(s.k, first_loaded_slot + 1);
    EXPECT_EQ(s.laczenie[lone], c.hangs ? laczenie_hanging : laczenie_falling);
}

INSTANTIATE_TEST_SUITE_P(Heights, AnchorBand,
                         ::testing::Values(BandCase{0, 35.0f, true}, BandCase{0, 35.01f, false},
                                           BandCase{24, 59.0f, true}, BandCase{24, 59.01f, false}));

TEST(CeilingPass, ACutClusterFallsOnceThePassThroughShotReachesTheCeilingLine) {
    // The cluster hangs from (0,6) alone; the shot clips (0,6) on its left and misses the cluster.
    State s = board({{0, 6, kolor_yellow}, {1, 7, kolor_red}, {2, 7, kolor_red}, {0, 1, kolor_red}});
    s.przenikanie = true;
    FakeHost host;
    load(s, {kolor_green, kolor_red, kolor_red});
    host.mouse_at = {161, 0};
    host.click();
    const int link = cell_slot(0, 6);
    const std::vector<int> cluster = {cell_slot(1, 7), cell_slot(2, 7)};
    bool link_knocked = false;
    bool cluster_fell = false;
    for (int n = 0; n < 100 && !cluster_fell; ++n) {
        frame(s, host);
        link_knocked = link_knocked || s.laczenie[link] == laczenie_falling;
        const bool at_ceiling = s.y[shot_slot] <= static_cast<float>(s.poz_belki);
        for (int slot : cluster) {
            EXPECT_EQ(s.laczenie[slot] == laczenie_falling, at_ceiling)
                << "frame " << n << " shot y " << s.y[shot_slot];
        }
        cluster_fell = s.laczenie[cluster[0]] == laczenie_falling;
    }
    EXPECT_TRUE(link_knocked);
    EXPECT_TRUE(cluster_fell);
    EXPECT_TRUE(hanging(s, cell_slot(0, 1)));

    // The shot leaves through the top edge: its slot retired, the flag spent.
    const int loaded = s.k;
    run(s, host, 3);
    EXPECT_EQ(s.k, loaded + 1);
    EXPECT_FALSE(s.przenikanie);
    EXPECT_EQ(s.laczenie[loaded], laczenie_retired);
}

// The ceiling pass spreads the hold in 6 passes only: along the same hook, (4,5) is the last it reaches.
TEST(CeilingPass, SixPassesReachFewerBallsThanTheConnectivityPass) {
    State s = board({});
    for (Cell c : hook_chain()) place(s, c.row, c.column, kolor_yellow);
    ceiling_pass(s);
    loosening(s);
    for (Cell c : hook_chain()) {
        const bool reached = c.row < 4 ? c.column > 1 : c.column >= 5;
        EXPECT_EQ(s.laczenie[cell_slot(c.row, c.column)], reached ? laczenie_hanging : laczenie_falling)
            << "(" << c.row << "," << c.column << ")";
    }
}

// A knocked-off ball keeps falling even beside a ball that hangs; the pass-through shot that would
// set this up so exactly is hard to aim, so the pass runs on its own here.
TEST(CeilingPass, AFallingBallIsNotHungAgainAndHoldsNothing) {
    State s = board({{0, 7, kolor_red}, {0, 6, kolor_yellow}, {1, 6, kolor_red}, {2, 6, kolor_red}});
    s.laczenie[cell_slot(0, 6)] = laczenie_falling;  // knocked off by the shot
    ceiling_pass(s);
    loosening(s);
    EXPECT_EQ(s.laczenie[cell_slot(0, 7)], laczenie_hanging);
    EXPECT_EQ(s.laczenie[cell_slot(0, 6)], laczenie_falling);
    EXPECT_EQ(s.laczenie[cell_slot(1, 6)], laczenie_falling);
    EXPECT_EQ(s.laczenie[cell_slot(2, 6)], laczenie_falling);
}

}  // namespace
}  // namespace bublarium::testing
