/*
 * Checks the text that pressing D prints in a paused frame. It starts with an empty line, then
 * prints one line per board row: each cell shows as its pair mark and a space, or as two blanks,
 * and three spaces then the row's first slot close the line. Even rows are indented by three
 * spaces and hold 11 cells; odd rows are indented by two and hold 12. So row 0 starts at slot 1
 * and row 1 at slot 12.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ground/codes.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

// Splits on newlines; a newline at the very end gives no empty last entry.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Two spaces stand for each cell printed blank.
std::string blanks(int cells) { return std::string(2 * cells, ' '); }

// Presses D in a paused frame, so that nothing else touches the marks, and returns what was printed.
std::string dump(State& s) {
    FakeHost host;
    s.pause = true;
    host.key(Key::D);
    frame(s, host);
    return host.printed().str();
}

TEST(GroupDump, FirstRowPairOfAFullBoard) {
    State s = empty_board();
    for (int row = 0; row <= 1; ++row) {
        for (int column = 1; column <= 11 + row; ++column) {
            place(s, row, column, kolor_green);
        }
    }
    const std::vector<std::string> lines = lines_of(dump(s));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "   0 0 0 0 0 0 0 0 0 0 0    1");
    EXPECT_EQ(lines[2], "  0 0 0 0 0 0 0 0 0 0 0 0    12");
}

TEST(GroupDump, SevenRowPairsAtTheStartOfARound) {
    State s = empty_board();
    s.parowanie[place(s, 0, 2, kolor_green)] = parowanie_paired;
    s.parowanie[place(s, 0, 3, kolor_green)] = parowanie_paired;
    place(s, 1, 12, kolor_blue);
    s.parowanie[place(s, 2, 3, kolor_yellow)] = parowanie_doomed;
    place(s, 11, 1, kolor_cyan);
    // The expected lines assume the loaded pointer at slot 150, the first slot of the last row
    // printed.
    ASSERT_EQ(s.k, 150);

    const std::string text = dump(s);
    // The dump ends with a newline, which lines_of drops, so no empty last line appears in the
    // expected list.
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = lines_of(text);
    const std::vector<std::string> expected = {
        "",
        "   " + blanks(1) + "2 2 " + blanks(8) + "   1",
        "  " + blanks(11) + "0 " + "   12",
        "   " + blanks(2) + "3 " + blanks(8) + "   24",
        "  " + blanks(12) + "   35",
        "   " + blanks(11) + "   47",
        "  " + blanks(12) + "   58",
        "   " + blanks(11) + "   70",
        "  " + blanks(12) + "   81",
        "   " + blanks(11) + "   93",
        "  " + blanks(12) + "   104",
        "   " + blanks(11) + "   116",
        "  0 " + blanks(11) + "   127",
        // Parked, loaded, next and queue slots all lie off the board.
        "   " + blanks(11) + "   139",
        "  " + blanks(12) + "   150",
    };
    EXPECT_EQ(lines, expected);
}

TEST(GroupDump, LateInALongRoundNothingPastTheShotSlotIsRead) {
    State s = empty_board();
    place(s, 0, 1, kolor_green);
    // Slots 484 up to the shot slot are moved onto the board with marks cycling from 484 % 3 == 1,
    // giving 1 2 0 ... for 484..494 and 0 1 2 0 1 2 for 495..500.
    s.k = 490;
    for (int j = 484; j <= shot_slot; ++j) {
        s.x[j] = 100;
        s.y[j] = 100;
        s.parowanie[j] = j % 3;
    }
    const std::vector<std::string> lines = lines_of(dump(s));
    ASSERT_GE(lines.size(), 2u);
    // Slots 495..500 are shown; the six cells past the shot slot stay blank.
    EXPECT_EQ(lines[lines.size() - 2], "   1 2 0 1 2 0 1 2 0 1 2    484");
    EXPECT_EQ(lines.back(), "  0 1 2 0 1 2 " + blanks(6) + "   495");
}

}  // namespace
}  // namespace bublarium::testing
