/*
 * Checks each round that round_entry returns against a hand-kept table of summaries. Each summary
 * covers the round's settings, ball count, rows reached, empty rows, count of every special kind
 * and queue colours. Further tests check that each round's cells are sorted, hold no two cells at
 * one position, and keep every column between 1 and row_cells of its row. Single cells are then
 * checked at fixed spots, and round numbers outside 1 to 24 must throw std::out_of_range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "board/grid.hpp"
#include "board/round_catalogue.hpp"
#include "ground/codes.hpp"
#include "tests/map_cells.hpp"

namespace bublarium {
namespace {

using testing::CellTuple;
using testing::rows_used;
using testing::tuples;

// The hand-kept summary of every round: what its map must add up to.
struct Summary {
    // The round number passed to round_entry, from 1 to 24.
    int round;
    int colours;
    int board_colours;
    int kul_do_opadania;
    int kule_reg;
    int bonus;
    // Must equal the number of cells in the round's map.
    int balls;
    // The largest row that holds a ball. The smallest such row must always be 0.
    int highest_row;
    std::set<int> empty_rows;     // rows above the highest that hold no ball
    // Only non-plain kinds are listed. A kind the map does not use has no entry, rather than an
    // entry of 0.
    std::map<int, int> specials;  // specjal code -> number of balls
    // Compared element by element with the round's queue_colours; an empty list means the round
    // lists none.
    std::vector<int> queue_colours;
};

// Round 13's queue, for example, ends with three r entries before a 3.
constexpr int r = random_colour;  // short for it in the queue colours
// The kinds by their letters in the map notation.
constexpr int T = specjal_target;
constexpr int P = specjal_pass_through;
constexpr int Q = specjal_question;
constexpr int L = specjal_ice;
constexpr int J = specjal_egg_one_hit;
constexpr int K = specjal_egg_two_hits;
constexpr int S = specjal_sleeping;
constexpr int U = specjal_universal;

// Field order matches Summary. Round 11 reads: highest row 9, with rows 6, 7 and 8 left empty, and
// 42 balls.
const std::vector<Summary> summaries = {
    {1, 2, 2, 6, 6, 0, 138, 11, {}, {}, {}},
    {2, 5, 5, 6, 6, 0, 38, 4, {}, {{L, 5}}, {}},
    {3, 4, 4, 6, 6, 0, 34, 3, {}, {{L, 12}}, {}},
    {4, 5, 5, 10, 6, 0, 88, 11, {}, {}, {4, 1, 4, 1, 4, 5, 2, 2, 1, 4, 1, 4, 2, 2, 3}},
    {5, 3, 3, 3, 3, 0, 44, 5, {}, {}, {}},
    {6, 5, 5, 6, 6, 0, 36, 7, {}, {{P, 1}, {Q, 2}, {K, 7}, {S, 8}, {U, 3}}, {3, 5}},
    {7, 5, 5, 6, 6, 0, 79, 9, {}, {{L, 12}, {S, 12}}, {}},
    {8, 5, 5, 12, 6, 0, 91, 8, {}, {{T, 5}, {P, 2}, {Q, 3}, {L, 12}, {J, 2}, {K, 9}, {U, 4}}, {}},
    {9, 3, 3, 3, 4, 0, 37, 7, {}, {{T, 5}, {Q, 1}, {L, 1}, {K, 1}, {S, 14}}, {3}},
    {10, 5, 5, 6, 6, 0, 86, 9, {}, {{T, 2}, {L, 2}, {J, 1}, {S, 4}}, {4, 3, 2, 2, 4, 2, 5, 5, 2, 2, 3, 1}},
    {11, 5, 5, 0, 6, 0, 42, 9, {6, 7, 8}, {{J, 3}, {S, 10}}, {4, 3, 5, 4, 5, 4, 4}},
    {12, 4, 4, 4, 5, 0, 34, 2, {}, {{T, 4}, {P, 2}, {Q, 4}, {L, 3}, {J, 1}, {K, 1}, {S, 2}, {U, 2}}, {}},
    {13,
     5,
     5,
     6,
     7,
     0,
     74,
     9,
     {},
     {{T, 1}, {P, 1}, {L, 12}, {S, 38}, {U, 1}},
     {4, 5, 5, 4, 5, 4, 4, 4, 5, 4, 4, 2, r, r, r, 3}},
    {14, 5, 5, 12, 12, 0, 61, 6, {}, {{L, 5}, {K, 6}, {S, 5}, {U, 12}}, {}},
    {15, 5, 5, 6, 10, 0, 46, 3, {}, {{T, 4}, {Q, 3}, {U, 8}}, {}},
    {16, 5, 5, 6, 6, 0, 92, 7, {}, {}, {}},
    {17, 5, 5, 6, 6, 0, 81, 9, {}, {{T, 1}, {L, 24}, {J, 6}, {K, 5}, {S, 10}}, {5, 5, 1, 4, 1, 2, 3}},
    {18, 5, 4, 6, 6, 0, 41, 6, {}, {{T, 1}, {K, 14}, {U, 1}}, {}},
    {19, 5, 5, 12, 12, 6, 115, 9, {}, {{T, 7}, {P, 1}, {L, 10}, {K, 12}, {S, 12}}, {}},
    {20, 5, 2, 6, 6, 0, 104, 10, {}, {{T, 4}, {P, 1}, {Q, 4}, {U, 1}}, {}},
    {21, 5, 4, 12, 8, 4, 91, 8, {}, {{T, 3}, {P, 1}, {Q, 4}, {J, 2}, {K, 9}, {S, 12}, {U, 3}}, {}},
    {22, 5, 5, 6, 6, 0, 46, 7, {}, {{T, 1}, {P, 1}, {Q, 1}, {S, 43}}, {}},
    {23, 5, 5, 6, 10, 0, 79, 8, {7}, {{T, 3}, {P, 1}, {Q, 4}, {L, 12}, {J, 2}, {K, 9}, {U, 3}}, {}},
    {24, 5, 5, 6, 6, 3, 120, 11, {}, {{T, 1}, {K, 11}, {S, 40}}, {3}},
};

TEST(RoundCatalogue, EveryRoundAddsUpToItsSummary) {
    // Fixes the table at 24 entries, so a dropped summary fails here instead of being skipped by
    // the loop.
    ASSERT_EQ(summaries.size(), 24u);
    for (const Summary& s : summaries) {
        // Each failure is labelled with its round, since one loop checks all 24.
        SCOPED_TRACE("round " + std::to_string(s.round));
        const Round& round = round_entry(s.round);
        EXPECT_EQ(round.colours, s.colours);
        EXPECT_EQ(round.board_colours, s.board_colours);
        EXPECT_EQ(round.kul_do_opadania, s.kul_do_opadania);
        EXPECT_EQ(round.kule_reg, s.kule_reg);
        EXPECT_EQ(round.bonus, s.bonus);
        EXPECT_EQ(round.cells.size(), static_cast<std::size_t>(s.balls));
        EXPECT_EQ(round.queue_colours, s.queue_colours);

        const std::set<int> used = rows_used(round.cells);
        // The assertion stops this round before begin() and rbegin() are read from an empty set.
        ASSERT_FALSE(used.empty());
        EXPECT_EQ(*used.begin(), 0);
        EXPECT_EQ(*used.rbegin(), s.highest_row);
        // Empty rows are found by scanning every row from 0 to the highest row. For round 23
        // (highest row 8), only row 7 is missing from used, so empty must be {7}.
        std::set<int> empty;
        for (int row = 0; row <= s.highest_row; ++row) {
            if (used.count(row) == 0) empty.insert(row);
        }
        EXPECT_EQ(empty, s.empty_rows);

        std::map<int, int> specials;
        for (const MapCell& c : round.cells) {
            // Plain cells are not counted, so the map holds only the kinds that appear, matching
            // the summaries' notation.
            if (c.specjal != specjal_plain) ++specials[c.specjal];
        }
        EXPECT_EQ(specials, s.specials);
    }
}

TEST(RoundCatalogue, CellsLieInTheGridRowByRow) {
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE("round " + std::to_string(n));
        const auto cells = tuples(round_entry(n).cells);
        // Once the tuples are sorted, two cells with the same first two tuple elements would be
        // neighbours. That lets adjacent_find catch any duplicate with one pass.
        EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
        EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end(),
                                     [](const CellTuple& a, const CellTuple& b) {
                                         return std::get<0>(a) == std::get<0>(b) && std::get<1>(a) == std::get<1>(b);
                                     }),
                  cells.end());
        // Columns are 1-based, and the number of cells allowed depends on the row through
        // row_cells.
        for (const MapCell& c : round_entry(n).cells) {
            EXPECT_GE(c.column, 1);
            EXPECT_LE(c.column, row_cells(c.row));
        }
    }
}

TEST(RoundCatalogue, CellSpotChecks) {
    struct Spot {
        int round, row, column;
        // When filled is false, the spot must hold no cell. kolor and specjal are then only
        // fillers and are never compared.
        bool filled;
        int kolor, specjal;
    };
    const Spot spots[] = {
        {6, 2, 6, true, kolor_red, specjal_pass_through},
        {6, 2, 4, false, random_colour, specjal_plain},
        {10, 9, 1, true, kolor_cyan, specjal_sleeping},
        {10, 9, 3, true, kolor_red, specjal_egg_one_hit},
        {10, 9, 5, true, kolor_cyan, specjal_ice},
        {10, 9, 9, true, kolor_cyan, specjal_target},
        {10, 9, 10, false, random_colour, specjal_plain},
        {11, 9, 9, false, random_colour, specjal_plain},
        {11, 9, 10, true, kolor_blue, specjal_egg_one_hit},
        {11, 9, 11, true, kolor_red, specjal_egg_one_hit},
        {11, 9, 12, true, kolor_yellow, specjal_egg_one_hit},
        {13, 7, 12, true, kolor_green, specjal_universal},
        {18, 0, 11, false, random_colour, specjal_plain},
        {19, 7, 10, true, random_colour, specjal_ice},
        {19, 7, 11, true, random_colour, specjal_plain},
        {24, 9, 5, true, kolor_green, specjal_target},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE("round " + std::to_string(spot.round) + " row " + std::to_string(spot.row) + " column " +
                     std::to_string(spot.column));
        const auto& cells = round_entry(spot.round).cells;
        const auto found = std::find_if(cells.begin(), cells.end(),
                                        [&](const MapCell& c) { return c.row == spot.row && c.column == spot.column; });
        // The assertion stops before a missing cell's iterator is dereferenced.
        ASSERT_EQ(found != cells.end(), spot.filled);
        if (!spot.filled) continue;
        EXPECT_EQ(found->kolor, spot.kolor);
        EXPECT_EQ(found->specjal, spot.specjal);
    }
}

TEST(RoundCatalogue, OnlyRoundsOneToTwentyFourExist) {
    // Both numbers just outside 1 to 24 must throw.
    EXPECT_THROW(round_entry(0), std::out_of_range);
    EXPECT_THROW(round_entry(25), std::out_of_range);
}

}  // namespace
}  // namespace bublarium
