// The end of a round: won when nothing hangs, lost when a hanging ball comes down too far or the slots run out.
#include <gtest/gtest.h>

#include <string>

#include "ground/codes.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "tests/play.hpp"

namespace bublarium::testing {
namespace {

// Every round flag is cleared, so no round is selected. Clicking every 20th frame over 300 frames
// must still give no win, unlock no round and open no round menu.
TEST(RoundEnd, ABoardBuiltWithNoRoundSelectedIsNeverWon) {
    State s;
    place_cannon(s, window_size);
    s.lvl.fill(false);
    s.wyj_e = 1;
    FakeHost host;
    for (int f = 0; f < 300; ++f) {
        if (f % 20 == 0) host.click();
        frame(s, host);
    }
    EXPECT_FALSE(s.wygrana);
    EXPECT_FALSE(s.wybor_lvl[2]) << "nothing unlocked without play";
    EXPECT_EQ(host.round_menus, 0);
}

// Two paired yellow balls in round 3 are hit by a yellow shot. The win must be set in that same
// frame: wyj_e goes from 3 to 4, round 4 is unlocked and the title shows the round, while (0,6) is
// still popping.
TEST(RoundEnd, WonInTheFrameOfTheLastPopWhileThePopsGoOn) {
    State s = board({{0, 5, kolor_yellow}, {0, 6, kolor_yellow}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    s.wyj_e = 3;
    s.wybor_lvl[4] = false;
    FakeHost host;
    load(s, {kolor_yellow, kolor_yellow, kolor_yellow});
    shoot(s, host, cannon_x, 0);

    EXPECT_TRUE(s.koniec_gry);
    EXPECT_TRUE(s.wygrana);
    EXPECT_FALSE(s.przegrana);
    EXPECT_EQ(s.points, 0u);
    EXPECT_EQ(s.wyj_e, 4);
    EXPECT_TRUE(s.wybor_lvl[4]);
    EXPECT_FALSE(s.kula[shot_slot]) << "no ball is loaded";
    ASSERT_FALSE(host.titles.empty());
    EXPECT_EQ(host.titles.back(), "Bublarium 2020      Runda: 3                 ->0");
    EXPECT_EQ(s.parowanie[cell_slot(0, 6)], parowanie_popping) << "still popping";

    // After the pops settle, the score is 10 + 3 * 15 = 55.
    settle(s, host);
    EXPECT_TRUE(gone(s, cell_slot(0, 6)));
    EXPECT_EQ(s.score, 10 + 3 * 15);
    host.click();
    run(s, host, 5);
    // k stays one past first_loaded_slot, where the winning shot left it, so this click fires
    // nothing.
    EXPECT_EQ(s.k, first_loaded_slot + 1) << "a click acknowledges, it does not fire";
    EXPECT_TRUE(s.wygrana_potwierdzenie);
}

TEST(RoundEnd, NotWonWhileAPassThroughShotIsStillFlying) {
    // Everything hangs from (0,6); the shot clips it, and at the ceiling line the rest comes loose.
    State s = board({{0, 6, kolor_yellow}, {1, 7, kolor_red}, {2, 7, kolor_red}});
    s.przenikanie = true;
    FakeHost host;
    load(s, {kolor_yellow, kolor_red, kolor_red});
    host.mouse_at = {161, 0};
    host.click();
    int loose_at = -1;
    int won_at = -1;
    int landed_at = -1;
    for (int n = 0; n < 100 && won_at < 0; ++n) {
        frame(s, host);
        if (loose_at < 0 && s.laczenie[cell_slot(1, 7)] == laczenie_falling) loose_at = n;
        if (landed_at < 0 && n > 1 && s.kolizja) landed_at = n;
        if (s.koniec_gry) won_at = n;
    }
    ASSERT_GE(loose_at, 0);
    EXPECT_GT(won_at, loose_at);
    EXPECT_EQ(won_at, landed_at) << "won once the shot has left the field";
    EXPECT_TRUE(s.wygrana);
}

TEST(RoundEnd, WinningTheLastRoundUnlocksNothingFurther) {
    State s = board({{0, 5, kolor_yellow}, {0, 6, kolor_yellow}});
    s.parowanie[cell_slot(0, 5)] = parowanie_paired;
    s.parowanie[cell_slot(0, 6)] = parowanie_paired;
    // Winning round 24 still moves wyj_e on to 25, but wybor_lvl must stay exactly as it was.
    s.wyj_e = 24;
    const auto unlocked = s.wybor_lvl;
    FakeHost host;
    load(s, {kolor_yellow, kolor_yellow, kolor_yellow});
    shoot(s, host, cannon_x, 0);
    EXPECT_TRUE(s.wygrana);
    EXPECT_EQ(s.wyj_e, 25);
    EXPECT_EQ(s.wybor_lvl, unlocked);
    EXPECT_EQ(host.titles.back(), "Bublarium 2020      Runda: 24                 ->0");
}

// Twelve balls hang in a zigzag down the left wall; the lowest, in row 11, is 20 pixels above the line.
// The last shot of the countdown lands under (0,6), and the ceiling comes down in the next frame.
State left_column_after_last_shot(FakeHost& host) {
    // Row parity alternates green and yellow, so neighbouring column balls never share a colour. A
    // countdown of 1 means the single shot uses it up.
    State s = board({{0, 6, kolor_red}});
    for (int row = 0; row <= 11; ++row) place(s, row, 1, row % 2 == 0 ? kolor_green : kolor_yellow);
    s.kul_do_opadania = 1;
    load(s, {kolor_green, kolor_green, kolor_green});
    shoot(s, host, cannon_x, 0);
    return s;
}

// 12 column balls, plus (0,6), plus the ball that landed under it.
constexpr int sinking_balls = 14;  // the column, (0,6) and the ball that landed under it

TEST(RoundEnd, LostOnlyOnceTheDescentHasComeToRest) {
    FakeHost host;
    State s = left_column_after_last_shot(host);
    ASSERT_EQ(s.k, first_loaded_slot + 1);
    ASSERT_EQ(s.kul_do_opadania, 0);
    const int lowest = cell_slot(11, 1);
    int below_line_at = -1;
    int lost_at = -1;
    // The test records the first frame in which the lowest ball is below loss_line_y and the frame
    // when the game ends. Loss must wait until frame 23, when the ceiling settles at belka_y 31.
    for (int n = 0; n < 30 && lost_at < 0; ++n) {
        frame(s, host);
        if (below_line_at < 0 && s.y[lowest] > loss_line_y) below_line_at = n;
        if (s.koniec_gry) lost_at = n;
    }
    ASSERT_GE(below_line_at, 0);
    EXPECT_LT(below_line_at, 23) << "the ball was below the line well before the ceiling stopped";
    EXPECT_EQ(lost_at, 23) << "the 24th frame of the descent";
    EXPECT_EQ(s.belka_y, 31);
    EXPECT_TRUE(s.przegrana);
    EXPECT_FALSE(s.wygrana);
    EXPECT_FALSE(s.kula[shot_slot]);
    // Every ball of the column must be sinking and shown in kolor_sinking once the round is lost.
    for (int row = 0; row <= 11; ++row) {
        const int slot = cell_slot(row, 1);
        EXPECT_EQ(s.laczenie[slot], laczenie_sinking) << "row " << row << " sinks";
        EXPECT_EQ(s.kolor[slot], kolor_sinking) << "row " << row;
    }
}

TEST(RoundEnd, ALostBoardSinksUntilTheClockReachesSixtyThenFallsInTheLostColour) {
    FakeHost host;
    State s = left_column_after_last_shot(host);
    s.czas = 0;
    // 24 frames reach the loss found in the test above, and czas starts from 0.
    run(s, host, 24);
    ASSERT_TRUE(s.przegrana);
    const int countdown = s.kul_do_opadania;

    // Each sinking ball moves the shared clock 0.05 a frame: the board waits about 1200 / 14 frames.
    int frames = 1;
    while (s.laczenie[cell_slot(0, 1)] == laczenie_sinking && frames < 200) {
        EXPECT_LT(s.czas, 60.0f);
        frame(s, host);
        ++frames;
    }
    EXPECT_NEAR(frames, 1200.0 / sinking_balls, 1.0);
    // One more frame turns the whole column to falling, in kolor_lost.
    frame(s, host);
    for (int row = 0; row <= 11; ++row) {
        const int slot = cell_slot(row, 1);
        EXPECT_EQ(s.laczenie[slot], laczenie_falling) << "row " << row;
        EXPECT_EQ(s.kolor[slot], kolor_lost) << "row " << row;
    }
    settle(s, host);
    for (int row = 0; row <= 11; ++row) {
        EXPECT_TRUE(gone(s, cell_slot(row, 1))) << "row " << row;
    }
    EXPECT_EQ(s.kul_do_opadania, countdown) << "balls of a lost board give no shots back";
}

TEST(RoundEnd, TheLoadedAndNextColoursAreDrawnAgainUntilTheyHang) {
    State s = board({{0, 6, kolor_red}, {0, 7, kolor_red}});
    // Slots 1 up to first_loaded_slot count as hanging red, so red is the only colour the draws
    // may give.
    for (int i = 1; i < first_loaded_slot; ++i) s.kolor[i] = kolor_red;  // the unfilled cells hang too, until a landing
    load(s, {kolor_green, kolor_green, kolor_green});
    FakeHost host;
    frame(s, host);
    // One frame redraws the loaded ball and the next ball as red, replacing the loaded greens. The
    // next ball is placed at next_ball_x on the cannon's row.
    EXPECT_EQ(s.kolor[shot_slot], kolor_red);
    EXPECT_EQ(s.kolor[first_loaded_slot + 1], kolor_red);
    EXPECT_EQ(s.x[first_loaded_slot + 1], next_ball_x);
    EXPECT_EQ(s.y[first_loaded_slot + 1], cannon_y);
    EXPECT_EQ(s.points, 2u);
}

TEST(RoundEnd, AHangingColourAboveTheCountEntersTheDraws) {
    // Blue hangs while the colour count is only 2. After 3 frames the count must be raised to
    // kolor_blue, and the host must have printed "4".
    State s = board({{0, 6, kolor_blue}});
    s.liczba_kolorow = 2;
    FakeHost host;
    load(s, {kolor_green, kolor_green, kolor_green});
    run(s, host, 3);
    EXPECT_EQ(s.liczba_kolorow, kolor_blue);
    EXPECT_EQ(host.printed().str(), "4");
}

// Pass-through shots straight up leave through the top edge, each retiring a slot, until the slots run out.
TEST(RoundEnd, FourHundredShotsIntoTheTopEdgeEndTheRoundBeforeTheSlotsRunOut) {
    State s = board({{0, 1, kolor_green}});
    s.kul_do_opadania = 1000;
    s.kule_reg = 1000;
    FakeHost host;
    int fired = 0;
    // przenikanie is set again before every shot. A shot counts as fired only if it moved k, and k
    // must never pass last_loaded_slot.
    for (int shot = 0; shot < 400; ++shot) {
        s.przenikanie = true;
        const int k = s.k;
        shoot(s, host, cannon_x, 0);
        ASSERT_LE(s.k, last_loaded_slot);
        if (s.k != k) ++fired;
    }
    // Every slot from first to last loaded is used up once. The round then ends lost, no ball is
    // loaded, and the anchor at (0,1) is sinking or already falling.
    EXPECT_EQ(fired, last_loaded_slot - first_loaded_slot);
    EXPECT_EQ(s.k, last_loaded_slot);
    EXPECT_TRUE(s.koniec_gry);
    EXPECT_TRUE(s.przegrana);
    EXPECT_FALSE(s.kula[shot_slot]);
    const int anchor = cell_slot(0, 1);
    EXPECT_TRUE(s.laczenie[anchor] == laczenie_sinking || s.laczenie[anchor] == laczenie_falling) << "the board sinks";
}

}  // namespace
}  // namespace bublarium::testing
