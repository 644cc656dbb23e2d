#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "board/map_notation.hpp"
#include "board/round_catalogue.hpp"

namespace bublarium {
namespace {

using CellTuple = std::tuple<int, int, int, int>;  // row, column, kolor, specjal

std::vector<CellTuple> tuples(const std::vector<MapCell>& cells) {
    std::vector<CellTuple> result;
    for (const MapCell& c : cells) result.emplace_back(c.row, c.column, c.kolor, c.specjal);
    return result;
}

std::set<int> rows_used(const std::vector<MapCell>& cells) {
    std::set<int> rows;
    for (const MapCell& c : cells) rows.insert(c.row);
    return rows;
}

// The hand-kept summary of every round: what its map must add up to.
struct Summary {
    int round;
    int colours;
    int board_colours;
    int kul_do_opadania;
    int kule_reg;
    int bonus;
    int balls;
    int highest_row;
    std::set<int> empty_rows;     // rows above the highest that hold no ball
    std::map<int, int> specials;  // specjal code -> number of balls
    std::vector<int> queue_colours;
};

constexpr int r = 0;  // a queue slot that keeps its random colour

const std::vector<Summary> summaries = {
    {1, 2, 2, 6, 6, 0, 138, 11, {}, {}, {}},
    {2, 5, 5, 6, 6, 0, 38, 4, {}, {{11, 5}}, {}},
    {3, 4, 4, 6, 6, 0, 34, 3, {}, {{11, 12}}, {}},
    {4, 5, 5, 10, 6, 0, 88, 11, {}, {}, {4, 1, 4, 1, 4, 5, 2, 2, 1, 4, 1, 4, 2, 2, 3}},
    {5, 3, 3, 3, 3, 0, 44, 5, {}, {}, {}},
    {6, 5, 5, 6, 6, 0, 36, 7, {}, {{3, 1}, {4, 2}, {13, 7}, {14, 8}, {15, 3}}, {3, 5}},
    {7, 5, 5, 6, 6, 0, 79, 9, {}, {{11, 12}, {14, 12}}, {}},
    {8, 5, 5, 12, 6, 0, 91, 8, {}, {{2, 5}, {3, 2}, {4, 3}, {11, 12}, {12, 2}, {13, 9}, {15, 4}}, {}},
    {9, 3, 3, 3, 4, 0, 37, 7, {}, {{2, 5}, {4, 1}, {11, 1}, {13, 1}, {14, 14}}, {3}},
    {10, 5, 5, 6, 6, 0, 86, 9, {}, {{2, 2}, {11, 2}, {12, 1}, {14, 4}}, {4, 3, 2, 2, 4, 2, 5, 5, 2, 2, 3, 1}},
    {11, 5, 5, 0, 6, 0, 42, 9, {6, 7, 8}, {{12, 3}, {14, 10}}, {4, 3, 5, 4, 5, 4, 4}},
    {12, 4, 4, 4, 5, 0, 34, 2, {}, {{2, 4}, {3, 2}, {4, 4}, {11, 3}, {12, 1}, {13, 1}, {14, 2}, {15, 2}}, {}},
    {13,
     5,
     5,
     6,
     7,
     0,
     74,
     9,
     {},
     {{2, 1}, {3, 1}, {11, 12}, {14, 38}, {15, 1}},
     {4, 5, 5, 4, 5, 4, 4, 4, 5, 4, 4, 2, r, r, r, 3}},
    {14, 5, 5, 12, 12, 0, 61, 6, {}, {{11, 5}, {13, 6}, {14, 5}, {15, 12}}, {}},
    {15, 5, 5, 6, 10, 0, 46, 3, {}, {{2, 4}, {4, 3}, {15, 8}}, {}},
    {16, 5, 5, 6, 6, 0, 92, 7, {}, {}, {}},
    {17, 5, 5, 6, 6, 0, 81, 9, {}, {{2, 1}, {11, 24}, {12, 6}, {13, 5}, {14, 10}}, {5, 5, 1, 4, 1, 2, 3}},
    {18, 5, 4, 6, 6, 0, 41, 6, {}, {{2, 1}, {13, 14}, {15, 1}}, {}},
    {19, 5, 5, 12, 12, 6, 115, 9, {}, {{2, 7}, {3, 1}, {11, 10}, {13, 12}, {14, 12}}, {}},
    {20, 5, 2, 6, 6, 0, 104, 10, {}, {{2, 4}, {3, 1}, {4, 4}, {15, 1}}, {}},
    {21, 5, 4, 12, 8, 4, 91, 8, {}, {{2, 3}, {3, 1}, {4, 4}, {12, 2}, {13, 9}, {14, 12}, {15, 3}}, {}},
    {22, 5, 5, 6, 6, 0, 46, 7, {}, {{2, 1}, {3, 1}, {4, 1}, {14, 43}}, {}},
    {23, 5, 5, 6, 10, 0, 79, 8, {7}, {{2, 3}, {3, 1}, {4, 4}, {11, 12}, {12, 2}, {13, 9}, {15, 3}}, {}},
    {24, 5, 5, 6, 6, 3, 120, 11, {}, {{2, 1}, {13, 11}, {14, 40}}, {3}},
};

TEST(RoundCatalogue, EveryRoundAddsUpToItsSummary) {
    ASSERT_EQ(summaries.size(), 24u);
    for (const Summary& s : summaries) {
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
        ASSERT_FALSE(used.empty());
        EXPECT_EQ(*used.begin(), 0);
        EXPECT_EQ(*used.rbegin(), s.highest_row);
        std::set<int> empty;
        for (int row = 0; row <= s.highest_row; ++row) {
            if (used.count(row) == 0) empty.insert(row);
        }
        EXPECT_EQ(empty, s.empty_rows);

        std::map<int, int> specials;
        for (const MapCell& c : round.cells) {
            if (c.specjal != 0) ++specials[c.specjal];
        }
        EXPECT_EQ(specials, s.specials);
    }
}

TEST(RoundCatalogue, CellsLieInTheGridRowByRow) {
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE("round " + std::to_string(n));
        const auto cells = tuples(round_entry(n).cells);
        EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end()));
        EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end(),
                                     [](const CellTuple& a, const CellTuple& b) {
                                         return std::get<0>(a) == std::get<0>(b) && std::get<1>(a) == std::get<1>(b);
                                     }),
                  cells.end());
        for (const MapCell& c : round_entry(n).cells) {
            EXPECT_GE(c.column, 1);
            EXPECT_LE(c.column, c.row % 2 == 0 ? 11 : 12);
        }
    }
}

TEST(RoundCatalogue, CellSpotChecks) {
    struct Spot {
        int round, row, column;
        bool filled;
        int kolor, specjal;
    };
    const Spot spots[] = {
        {6, 2, 6, true, 3, 3},    {6, 2, 4, false, 0, 0},   {10, 9, 1, true, 5, 14},  {10, 9, 3, true, 3, 12},
        {10, 9, 5, true, 5, 11},  {10, 9, 9, true, 5, 2},   {10, 9, 10, false, 0, 0}, {11, 9, 9, false, 0, 0},
        {11, 9, 10, true, 4, 12}, {11, 9, 11, true, 3, 12}, {11, 9, 12, true, 2, 12}, {13, 7, 12, true, 1, 15},
        {18, 0, 11, false, 0, 0}, {19, 7, 10, true, 0, 11}, {19, 7, 11, true, 0, 0},  {24, 9, 5, true, 1, 2},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE("round " + std::to_string(spot.round) + " row " + std::to_string(spot.row) + " column " +
                     std::to_string(spot.column));
        const auto& cells = round_entry(spot.round).cells;
        const auto found = std::find_if(cells.begin(), cells.end(),
                                        [&](const MapCell& c) { return c.row == spot.row && c.column == spot.column; });
        ASSERT_EQ(found != cells.end(), spot.filled);
        if (!spot.filled) continue;
        EXPECT_EQ(found->kolor, spot.kolor);
        EXPECT_EQ(found->specjal, spot.specjal);
    }
}

TEST(RoundCatalogue, OnlyRoundsOneToTwentyFourExist) {
    EXPECT_THROW(round_entry(0), std::out_of_range);
    EXPECT_THROW(round_entry(25), std::out_of_range);
}

TEST(MapNotation, RepeatsExpandIntoEqualCells) {
    const auto cells = parse_round_map("0: 3×. 2T 1x4L 4×rS . .", 99);
    const std::vector<CellTuple> expected = {
        {0, 4, 2, 2}, {0, 5, 4, 11}, {0, 6, 0, 14}, {0, 7, 0, 14}, {0, 8, 0, 14}, {0, 9, 0, 14},
    };
    EXPECT_EQ(tuples(cells), expected);
}

TEST(MapNotation, RowLabelsNameListsAndRanges) {
    struct Case {
        const char* map;
        std::set<int> rows;
    };
    const Case cases[] = {
        {"0: 11×r", {0}},
        {"0, 2, 6: 11×r\n1, 5: 12×r\n3: 12×r\n4: 11×r", {0, 1, 2, 3, 4, 5, 6}},
        {"0–10 even: 11×r\n1–11 odd: 12×r", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"0-2 even: 11×r\n1: 12×r", {0, 1, 2}},
        {"0: 11×r\n1–3: (empty)\n4: 11×r", {0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(rows_used(parse_round_map(c.map, 99)), c.rows);
    }
}

TEST(MapNotation, MalformedMapsAreRejectedWithTheirPlace) {
    struct Case {
        const char* map;
        const char* message;
    };
    const Case cases[] = {
        {"0: 10×r", "round 99, row 0: 10 cells, the row has 11"},
        {"0: 11×r\n1: 11×r", "round 99, row 1: 11 cells, the row has 12"},
        {"0: 10×r 1X", "round 99, row \"0\", column 11 \"1X\": unknown special letter \"X\""},
        {"0: 5×r 6 5×r", "round 99, row \"0\", column 6 \"6\": colour must be 1..5 or r"},
        {"0: 10×r 11×", "round 99, row \"0\", column 11 \"11×\": no cell after the repeat count"},
        {"0: 11×r\n2: 11×r", "round 99, row 1: missing above a listed row"},
        {"1: 12×r", "round 99, row 0: not listed"},
        {"0: 11×r\n0: 11×r", "round 99, row 0: listed twice"},
        {"0–3 even: 11×r", "round 99, row \"0–3 even\": ends not even"},
        {"12: 11×r", "round 99, row \"12\": \"12\" is not a row 0..11"},
        {"0 11×r", "round 99, line \"0 11×r\": expected \"rows: cells\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        try {
            parse_round_map(c.map, 99);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace bublarium
