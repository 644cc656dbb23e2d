/*
 * Checks the HUD texts that frame() leaves behind. punkty_text, bonusy_text and boom_text report
 * score, bonus and kul_do_opadania, while the game over, win and pause strings are fixed. A launch
 * shows its counts in the frame that makes it, and while paused the texts keep the values of the
 * last running frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/hud.hpp"
#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

State one_ball_board() {
    State s = empty_board();
    place(s, 0, 1, kolor_green);
    return s;
}

TEST(Hud, NumbersOfARunningFrame) {
    struct Case {
        int score;
        int bonus;
        int kul_do_opadania;
        const char* punkty;
        const char* bonusy;
        const char* boom;
    };
    // The third case shows that a negative countdown is printed as it stands, minus sign included;
    // in every case the score text puts a newline before the number.
    const Case cases[] = {
        {0, 0, 6, "Punkty: \n0", "Bonus: 0", "Boom: 6"},
        {1275, 3, 0, "Punkty: \n1275", "Bonus: 3", "Boom: 0"},
        {58, 12, -1, "Punkty: \n58", "Bonus: 12", "Boom: -1"},
    };
    for (const Case& c : cases) {
        State s = one_ball_board();
        s.score = c.score;
        s.bonus = c.bonus;
        s.kul_do_opadania = c.kul_do_opadania;
        s.animacja = true;  // a fall is running, so a countdown at 0 does not drop the ceiling yet
        FakeHost host;
        frame(s, host);
        EXPECT_EQ(punkty_text(s), c.punkty);
        EXPECT_EQ(bonusy_text(s), c.bonusy);
        EXPECT_EQ(boom_text(s), c.boom);
    }
}

TEST(Hud, EndAndPauseTexts) {
    EXPECT_STREQ(gameover_text, "Koniec Gry\n");
    EXPECT_STREQ(win_text, "Wygrana\n");
    EXPECT_STREQ(pauza_text, "PAUZA\n");
}

// The click only requests the shot, so the first frame still shows 6. The launch in the second
// frame takes one from each counter, 6 to 5 and bonus 2 to 1, and the texts show it at once.
TEST(Hud, ALaunchShowsInTheSameFrame) {
    State s = one_ball_board();
    s.bonus = 2;
    FakeHost host;
    host.mouse_at = {cannon_x, 100};
    host.click();
    frame(s, host);
    EXPECT_EQ(boom_text(s), "Boom: 6");
    frame(s, host);
    EXPECT_FALSE(s.kolizja);
    EXPECT_EQ(boom_text(s), "Boom: 5");
    EXPECT_EQ(bonusy_text(s), "Bonus: 1");
}

TEST(Hud, FrozenWhilePaused) {
    State s = one_ball_board();
    FakeHost host;
    frame(s, host);
    host.key(Key::P);
    frame(s, host);
    // These values are set while paused, so they stay out of the texts until running frames
    // resume.
    s.score = 40;
    s.bonus = 3;
    s.kul_do_opadania = 2;
    frame(s, host);
    frame(s, host);
    EXPECT_EQ(punkty_text(s), "Punkty: \n0");
    EXPECT_EQ(bonusy_text(s), "Bonus: 0");
    EXPECT_EQ(boom_text(s), "Boom: 6");
    host.key(Key::P);
    frame(s, host);  // the key is handled after this frame's update phases
    frame(s, host);
    EXPECT_EQ(punkty_text(s), "Punkty: \n40");
    EXPECT_EQ(bonusy_text(s), "Bonus: 3");
    EXPECT_EQ(boom_text(s), "Boom: 2");
}

}  // namespace
}  // namespace bublarium::testing
