/*
 * Checks read_round_pack, which turns the text of a round pack into a PackReading: the pack with
 * its named rounds, the line on which each round begins and a list of problems with their places.
 * The tests cover settings, map rows, every error and warning message with its line and column,
 * the built-in pack and a file that cannot be read. problems_of passes each problem through
 * describe with an empty file name and drops the first character, so each expected string begins
 * with the line number. Errors make has_errors true; warnings alone leave it false.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/built_in_pack_text.hpp"
#include "board/round_pack.hpp"
#include "tests/map_cells.hpp"

namespace bublarium {
namespace {

using testing::CellTuple;
using testing::rows_used;
using testing::tuples;

// A pack of one round with five colours whose map, or whatever else, starts on line 4.
std::string one_round(const std::string& rest) { return "pack: P\nround: R\ncolours: 5\n" + rest; }

// Every problem as "line:column: what", warnings marked.
std::vector<std::string> problems_of(const std::string& text) {
    std::vector<std::string> found;
    // With an empty file name the description begins with the separator, ":4:9: ..." for example,
    // and substr(1) drops it.
    for (const PackProblem& problem : read_round_pack(text).problems) {
        found.push_back(describe("", problem).substr(1));
    }
    return found;
}

// Shared tail of every unknown-cell message. Appending it keeps each expected string short.
const std::string unknown_cell = " (a cell is \".\", or a colour 1..5 or r with an optional letter T P Q L J K S U)";

TEST(RoundPack, ReadsSettingsMapsAndNames) {
    const std::string text =
        "\xEF\xBB\xBF# a pack of two rounds\r\n"
        "pack:  Próbne rundy  \r\n"
        "\r\n"
        "round: Łatwa   # the first\r\n"
        "colours: 4 board, 5 loaded\r\n"
        "kul_do_opadania: 0\r\n"
        "kule_reg:\t12\r\n"
        "bonus: 3\r\n"
        "queue: 4 r r 1\r\n"
        "0-2 even: 11x2\r\n"
        "1: 3×. 2T 1x4L 4×rS . . .   # a comment after the cells\r\n"
        "round: Druga\n"
        "colours: 2\n"
        "0: 11×r\n";
    const PackReading reading = read_round_pack(text);
    // gtest builds a streamed message only when the assertion fails, so front() is reached only
    // when a problem exists.
    ASSERT_TRUE(reading.problems.empty()) << describe("pack", reading.problems.front());
    EXPECT_EQ(reading.pack.name, "Próbne rundy");
    ASSERT_EQ(reading.pack.rounds.size(), 2u);
    EXPECT_EQ(reading.round_lines, (std::vector<int>{4, 12}));

    const Round& first = reading.pack.rounds[0];
    EXPECT_EQ(first.name, "Łatwa");
    EXPECT_EQ(first.board_colours, 4);
    EXPECT_EQ(first.colours, 5);
    EXPECT_EQ(first.kul_do_opadania, 0);
    EXPECT_EQ(first.kule_reg, 12);
    EXPECT_EQ(first.bonus, 3);
    // Each r in the queue reads as 0: "4 r r 1" gives {4, 0, 0, 1}.
    EXPECT_EQ(first.queue_colours, (std::vector<int>{4, 0, 0, 1}));
    // "0-2 even" fills rows 0 and 2, and "1:" fills row 1.
    EXPECT_EQ(rows_used(first.cells), (std::set<int>{0, 1, 2}));
    // Empty cells add no tuple. Row 1's twelve cells give six tuples: 2T, 1x4L and the four of
    // 4×rS. The third field follows each cell's colour, with 0 for r.
    const std::vector<CellTuple> row_1 = {
        {1, 4, 2, 2}, {1, 5, 4, 11}, {1, 6, 0, 14}, {1, 7, 0, 14}, {1, 8, 0, 14}, {1, 9, 0, 14},
    };
    const std::vector<CellTuple> cells = tuples(first.cells);
    // Cells come in row order: rows 0 and 2 give eleven each and row 1 gives six, so indexes 11 to
    // 16 are row 1.
    ASSERT_EQ(cells.size(), 11u + 6u + 11u);
    EXPECT_EQ(std::vector<CellTuple>(cells.begin() + 11, cells.begin() + 17), row_1);

    // Left out, the settings keep the values of a fresh round.
    const Round& second = reading.pack.rounds[1];
    EXPECT_EQ(second.name, "Druga");
    EXPECT_EQ(second.colours, 2);
    // A single colours number sets both counts, so board_colours follows colours.
    EXPECT_EQ(second.board_colours, 2);
    EXPECT_EQ(second.kul_do_opadania, 6);
    EXPECT_EQ(second.kule_reg, 6);
    EXPECT_EQ(second.bonus, 0);
    EXPECT_TRUE(second.queue_colours.empty());
}

TEST(RoundPack, RowLabelsNameListsAndRanges) {
    struct Case {
        const char* map;
        std::set<int> rows;
    };
    // rows_used counts only rows that hold cells. "1–3: (empty)" therefore lists rows 1 to 3, so
    // no "not listed" error appears, yet leaves them out of the set.
    const Case cases[] = {
        {"0: 11×r", {0}},
        {"0, 2, 6: 11×r\n1, 5: 12×r\n3: 12×r\n4: 11×r", {0, 1, 2, 3, 4, 5, 6}},
        {"0–10 even: 11×r\n1–11 odd: 12×r", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {"0-2 even: 11×r\n1: 12×r", {0, 1, 2}},
        {"0: 11×r\n1–3: (empty)\n4: 11×r", {0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        const PackReading reading = read_round_pack(one_round(c.map));
        ASSERT_FALSE(reading.has_errors()) << describe("pack", reading.problems.front());
        EXPECT_EQ(rows_used(reading.pack.rounds.at(0).cells), c.rows);
    }
}

TEST(RoundPack, EveryMistakeIsReportedAtItsLineAndColumn) {
    struct Case {
        std::string text;
        std::vector<std::string> problems;
    };
    std::string too_many;
    for (int n = 1; n <= 25; ++n) too_many += "round: " + std::to_string(n) + "\ncolours: 2\n0: 11×r\n";
    // Columns count characters from 1. In "0: 10×r 1X", "0: " takes columns 1–3, "10×r" takes 4–7,
    // the space takes 8 and "1X" starts at 9. The line is 4 because one_round puts three lines
    // first.
    const Case cases[] = {
        // Cells, counted in characters: "×" and "–" are one column each.
        {one_round("0: 10×r 1X"), {"4:9: unknown cell \"1X\"" + unknown_cell}},
        {one_round("0: 5×r 6 5×r"), {"4:8: unknown cell \"6\"" + unknown_cell}},
        {one_round("0: 10×r 11×"), {"4:9: no cell after the repeat count in \"11×\""}},
        {one_round("0: 0×r 11×r"),
         {"4:4: the repeat count of \"0×r\" must be 1 to 12", "4:4: row 0 has 12 cells; an even row has 11"}},
        {one_round("0: 10×r"), {"4:4: row 0 has 10 cells; an even row has 11"}},
        {one_round("0: 11×r\n1: 12×r r"), {"5:4: row 1 has 13 cells; an odd row has 12"}},
        {one_round("0, 1: 11×r"), {"4:7: row 1 has 11 cells; an odd row has 12"}},
        {one_round("0–2: 11×r"), {"4:6: row 1 has 11 cells; an odd row has 12"}},
        // Rows.
        {one_round("0: 11×r\n0: 11×r"), {"5:1: row 0 is listed twice (first on line 4)"}},
        {one_round("0: 11×r\n1: 12×r\n2, 0: 11×r"), {"6:4: row 0 is listed twice (first on line 4)"}},
        {one_round("0: 11×r\n12: 11×r"), {"5:1: row 12 is outside 0–11"}},
        {one_round("0: 11×r\n1–13 odd: 12×r"), {"5:3: row 13 is outside 0–11"}},
        {one_round("0: 11×r\n2: 11×r"), {"5:1: row 1 is not listed (an empty row is written \"1: (empty)\")"}},
        {one_round("1: 12×r"), {"4:1: row 0 is not listed (an empty row is written \"0: (empty)\")"}},
        {one_round("0–3 even: 11×r"), {"4:1: the range \"0–3 even\" does not start and end on even rows"}},
        {one_round("0: 11×r\n3–1: 12×r"), {"5:1: the range \"3–1\" runs backwards"}},
        {one_round("0–2 evn: 11×r"), {"4:5: expected even or odd after the range, not \"evn\""}},
        {one_round("a: 11×r"),
         {"2:1: round \"R\" has no map",
          "4:1: unknown setting \"a\" (a line is pack, round, colours, kul_do_opadania, "
          "kule_reg, bonus, queue or a map row)"}},
        {one_round("0 11×r"),
         {"2:1: round \"R\" has no map", "4:1: expected \"setting: value\" or a map row \"rows: cells\""}},
        // Settings.
        {"pack: P\nround: R\ncolours: 6\n0: 11×r", {"3:10: colours must be a whole number from 1 to 5, not \"6\""}},
        {"pack: P\nround: R\ncolours: 5 board, 4 loaded\n0: 11×r",
         {"3:10: the board's 5 colours are more than the 4 loaded"}},
        {"pack: P\nround: R\ncolours: 4 boards, 5\n0: 11×r",
         {"3:10: colours are written \"5\" or \"4 board, 5 loaded\", not \"4 boards, 5\""}},
        {one_round("kule_reg: 0\n0: 11×r"), {"4:11: kule_reg must be a whole number from 1 to 99, not \"0\""}},
        {one_round("kul_do_opadania: 100\n0: 11×r"),
         {"4:18: kul_do_opadania must be a whole number from 0 to 99, not \"100\""}},
        {one_round("bonus: -1\n0: 11×r"), {"4:8: bonus must be a whole number from 0 to 99, not \"-1\""}},
        {one_round("bonus: 1\nbonus: 2\n0: 11×r"), {"5:1: \"bonus\" is given twice in this round"}},
        {one_round("speed: 2\n0: 11×r"),
         {"4:1: unknown setting \"speed\" (a line is pack, round, colours, "
          "kul_do_opadania, kule_reg, bonus, queue or a map row)"}},
        {"pack: P\nround: R\ncolours: 3\nqueue: 1 4 r 9\n0: 11×r",
         {"4:10: queue colour 4 is above the round's 3 colours",
          "4:14: a queue colour must be a whole number from 1 to 5, not \"9\""}},
        {"pack: P\nround: R\n0: 11×r", {"2:1: round \"R\" has no \"colours:\" line"}},
        {"pack: P\nround:\ncolours: 2\n0: 11×r", {"2:7: a round needs a name"}},
        // The pack as a whole.
        {"round: R\ncolours: 2\n0: 11×r", {"1:1: the pack has no name: begin it with a line \"pack: NAME\""}},
        {"pack: P\npack: Q\nround: R\ncolours: 2\n0: 11×r", {"2:1: the pack's name is given once, before its rounds"}},
        {"pack: P\ncolours: 2\nround: R\ncolours: 2\n0: 11×r", {"2:1: \"colours\" before the first \"round:\" line"}},
        {"pack: P\n0: 11×r\nround: R\ncolours: 2\n0: 11×r", {"2:1: a map row before the first \"round:\" line"}},
        {"pack: P\n# nothing yet\n", {"1:1: the pack has no round"}},
        {"pack: P\n" + too_many, {"74:1: a pack holds at most 24 rounds"}},
        {"pack: P\nround: Ab\xC3(\ncolours: 2\n0: 11×r", {"2:10: the text is not UTF-8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(problems_of(c.text), c.problems);
        EXPECT_TRUE(read_round_pack(c.text).has_errors());
    }
}

TEST(RoundPack, WarnsOfWhatMakesARoundUnfair) {
    struct Case {
        std::string text;
        std::vector<std::string> problems;
    };
    // Each warning carries "warning:" after its place. A board colour above the round's count is
    // placed at the round's line, 2:1, rather than at the cell.
    const Case cases[] = {
        {"pack: P\nround: R\ncolours: 3\nqueue: 1 r 2\n0: 11×1",
         {"4:12: warning: queue colour 2 is not on the board: the game draws another colour for that ball"}},
        // Random cells may take any colour of the board, so a queue colour among them is not missing.
        {"pack: P\nround: R\ncolours: 3\nqueue: 3\n0: 10×1 r", {}},
        {"pack: P\nround: R\ncolours: 2 board, 3 loaded\nqueue: 3\n0: 10×1 r",
         {"4:8: warning: queue colour 3 is not on the board: the game draws another colour for that ball"}},
        {"pack: P\nround: R\ncolours: 2\n0: 5 4 9×1",
         {"2:1: warning: row 0, column 1 has colour 5, above the round's 2 colours: the game raises its colour count "
          "when it meets it",
          "2:1: warning: row 0, column 2 has colour 4, above the round's 2 colours: the game raises its colour count "
          "when it meets it"}},
        {one_round("0: 11×."), {"2:1: warning: round \"R\" has no ball: it is won before its first shot"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(problems_of(c.text), c.problems);
        // The same text is read a second time so that has_errors is checked apart from the message
        // list.
        EXPECT_FALSE(read_round_pack(c.text).has_errors()) << "warnings do not fail a pack";
    }
}

TEST(RoundPack, TheBuiltInPackChecksCleanWithTwentyFourNamedRounds) {
    const PackReading reading = read_round_pack(built_in_pack_text());
    // As above, front() is evaluated only if the check fails, that is only when a problem exists.
    EXPECT_TRUE(reading.problems.empty()) << describe(built_in_pack_file, reading.problems.front());
    EXPECT_EQ(reading.pack.name, "Bublarium");
    ASSERT_EQ(reading.pack.rounds.size(), 24u);
    std::set<std::string> names;
    for (const Round& round : reading.pack.rounds) {
        EXPECT_FALSE(round.name.empty());
        names.insert(round.name);
    }
    // Duplicate names collapse in the set, so a count of 24 means every name differs.
    EXPECT_EQ(names.size(), 24u) << "every round has a name of its own";
}

TEST(RoundPack, AFileThatCannotBeReadIsOneProblem) {
    // The path is absolute and does not exist, so the result does not depend on the working
    // folder.
    const PackReading reading = read_round_pack_file("/no/such/pack.txt");
    ASSERT_EQ(reading.problems.size(), 1u);
    // A file that cannot be read has no line or column, and its description is only the path and
    // the reason.
    EXPECT_EQ(describe("/no/such/pack.txt", reading.problems[0]), "/no/such/pack.txt: cannot be read");
    EXPECT_TRUE(reading.has_errors());
}

}  // namespace
}  // namespace bublarium
