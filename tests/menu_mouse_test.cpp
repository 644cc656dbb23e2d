/*
 * Tests the menus' mouse handling: hit tests for the main menu's entries and the wheel's circles,
 * where a circle stands for a rotation, the shortest turn to a round, the shake of a locked round,
 * and scripted runs in which pointing and clicking drive both menus. The scripted tests queue
 * frames on FakeMenuScreen as the key tests do, then check the frames drawn, the state and the
 * progress file. The round-menu fixture unlocks rounds 1 to 3, so round 3 opens at the top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "game/start_round.hpp"
#include "ground/state.hpp"
#include "menu_fixture.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_pointer.hpp"
#include "menus/menu_switching.hpp"
#include "menus/progress_file.hpp"
#include "menus/wheel.hpp"

namespace bublarium {
namespace {

using testing::FakeMenuScreen;
using testing::run_menus;
using testing::ProgressFile;
using testing::top_round;
using testing::written_form;
using K = MenuKey;

struct EntryCase {
    FieldPoint at;
    int entry;
};

// gtest prints a case with this, as the point clicked.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << "at_" << c.at.x << "_" << c.at.y; }

class entry_at_point : public ::testing::TestWithParam<EntryCase> {};

// Worked numbers: entry 1 spans x 60..290 and y 70..104. Entry 2's centre is at 131, so its box
// starts at 114 and y 105 to 113 is a gap. Entry 5's centre is 87 + 4·44 = 263, so its box ends at
// 280 and 281 returns 0.
TEST_P(entry_at_point, finds_the_entry_drawn_there) { EXPECT_EQ(entry_at(GetParam().at), GetParam().entry); }

// The entries' boxes reach 115 pixels either side of x = 175 and 17 above and below their centres,
// which lie 44 apart from y = 87 down; the gaps between them and everything outside belong to none.
INSTANTIATE_TEST_SUITE_P(menu_mouse, entry_at_point,
                         ::testing::Values(EntryCase{{175, 87}, 1}, EntryCase{{60, 70}, 1}, EntryCase{{290, 104}, 1},
                                           EntryCase{{59, 87}, 0}, EntryCase{{291, 87}, 0}, EntryCase{{175, 69}, 0},
                                           EntryCase{{175, 105}, 0}, EntryCase{{175, 114}, 2}, EntryCase{{175, 175}, 3},
                                           EntryCase{{100, 219}, 4}, EntryCase{{175, 280}, 5}, EntryCase{{175, 281}, 0},
                                           EntryCase{{0, 0}, 0}, EntryCase{{-5, 87}, 0}));

struct SpotCase {
    float rotation;
    FieldSpot centre;
};

class circle_centre_at : public ::testing::TestWithParam<SpotCase> {};

TEST_P(circle_centre_at, lies_on_the_ring) {
    const FieldSpot centre = circle_centre(GetParam().rotation);
    EXPECT_NEAR(centre.x, GetParam().centre.x, 0.01);
    // Worked numbers: the ring's centre is (175, 175) with radius 91.924. Rotation 60 lies 15
    // degrees clockwise of the top, so x = 175 + 91.924·sin 15° ≈ 198.791 and y = 175 − 91.924·cos
    // 15° ≈ 86.209.
    EXPECT_NEAR(centre.y, GetParam().centre.y, 0.01);
}

// Rotation 45 is straight above the centre; the wheel turns clockwise as the rotation grows.
INSTANTIATE_TEST_SUITE_P(menu_mouse, circle_centre_at,
                         ::testing::Values(SpotCase{45, {175, 83.076f}}, SpotCase{135, {266.924f, 175}},
                                           SpotCase{225, {175, 266.924f}}, SpotCase{315, {83.076f, 175}},
                                           SpotCase{60, {198.791f, 86.209f}}));

// The wheel of `count` rounds as the round menu first draws it: round 1 at the top, round 2 next on its right.
Wheel first_wheel(State& s, int count = round_count) {
    start_wheel(s, count);
    Wheel wheel;
    // The wheel learns how many rounds it shows before select_round works on it with the state
    // that start_wheel prepared.
    wheel.shown = count;
    select_round(s, wheel);
    return wheel;
}

TEST(menu_mouse, circle_at_finds_the_round_within_its_circle) {
    State s;
    const Wheel wheel = first_wheel(s);
    EXPECT_EQ(circle_at(wheel, {175, 83}), 1);
    // Points 9 pixels left of the top centre hit round 1 and points 11 pixels left miss, which
    // bounds the circle's radius.
    EXPECT_EQ(circle_at(wheel, {166, 83}), 1);
    EXPECT_EQ(circle_at(wheel, {164, 83}), 0);
    EXPECT_EQ(circle_at(wheel, {198, 86}), 2);
    // The ring wraps, so round 24 stands to the left of round 1. Round 13, twelve steps away,
    // stands at the bottom, and the ring's centre belongs to no circle.
    EXPECT_EQ(circle_at(wheel, {151, 86}), 24);
    EXPECT_EQ(circle_at(wheel, {175, 267}), 13);
    EXPECT_EQ(circle_at(wheel, {175, 175}), 0);
}

TEST(menu_mouse, circle_at_finds_only_the_rounds_on_the_wheel) {
    State s;
    const Wheel wheel = first_wheel(s, 2);
    EXPECT_EQ(circle_at(wheel, {175, 83}), 1);
    // Two rounds stand at the top and the bottom of the ring.
    EXPECT_EQ(circle_at(wheel, {175, 267}), 2);
    EXPECT_EQ(circle_at(wheel, {198, 86}), 0) << "where round 2 stands on the full wheel";
    EXPECT_EQ(circle_at(wheel, {151, 86}), 0) << "where round 24 stands on the full wheel";
}

struct TurnCase {
    int count;
    int menu_start;
    int menu_rotacja;
    int round;
    int target;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.count << "_rounds_start_" << c.menu_start << "_at_" << c.menu_rotacja << "_to_round_" << c.round;
}

class turn_to_round : public ::testing::TestWithParam<TurnCase> {};

TEST_P(turn_to_round, takes_the_short_way) {
    State s;
    s.menu_start = GetParam().menu_start;
    s.menu_rotacja = GetParam().menu_rotacja;
    // The target counts from menu_start: a round r lies at menu_start − r plus whole turns, and
    // the turn nearest the current rotation is taken. Example: start 3 at −40 towards round 1
    // gives 2 − 48 = −46, which is 6 steps away, rather than 2 − 24 = −22, which is 18.
    EXPECT_EQ(rotation_to(s, GetParam().round, GetParam().count), GetParam().target);
}

// Right (towards higher rounds) lowers the target step; half a turn of the full ring goes Left. A wheel
// of fewer rounds turns its circle on the right of the top in with Right.
INSTANTIATE_TEST_SUITE_P(
    menu_mouse, turn_to_round,
    ::testing::Values(TurnCase{24, 1, 0, 1, 0}, TurnCase{24, 1, 0, 2, -1}, TurnCase{24, 1, 0, 24, 1},
                      TurnCase{24, 1, 0, 12, -11}, TurnCase{24, 1, 0, 13, 12}, TurnCase{24, 1, 0, 14, 11},
                      TurnCase{24, 5, -3, 5, 0}, TurnCase{24, 5, -3, 7, -2}, TurnCase{24, 24, 30, 24, 24},
                      TurnCase{24, 3, -40, 1, -46}, TurnCase{2, 1, 0, 2, -1}, TurnCase{2, 2, 0, 1, -1},
                      TurnCase{2, 1, -7, 1, -8}, TurnCase{3, 3, 0, 1, -1}, TurnCase{3, 3, 0, 2, 1},
                      TurnCase{4, 1, 0, 3, -2}, TurnCase{4, 1, 0, 4, 1}, TurnCase{1, 1, 5, 1, 5}));

TEST(menu_mouse, a_shake_swings_both_ways_shrinks_and_ends) {
    Wheel wheel;
    // A wheel never shaken offsets no round.
    EXPECT_EQ(shake_offset(wheel, 1), 0);
    shake(wheel, 7);
    bool left = false;
    bool right = false;
    // Starting above the largest possible offset lets the first frame pass the strictly-shrinking
    // check.
    float previous = shake_degrees + 1;
    for (int frame = 0; frame < shake_frames; ++frame) {
        const float offset = shake_offset(wheel, 7);
        EXPECT_EQ(shake_offset(wheel, 6), 0) << "only the round shaken moves";
        EXPECT_LE(std::fabs(offset), shake_degrees);
        EXPECT_LT(std::fabs(offset), previous) << "frame " << frame;
        previous = std::fabs(offset);
        left = left || offset < 0;
        right = right || offset > 0;
        shake_step(wheel);
    }
    EXPECT_TRUE(left && right);
    // After exactly shake_frames steps the shake is over, and a further step keeps it at rest.
    EXPECT_EQ(shake_offset(wheel, 7), 0) << "over after " << shake_frames << " frames";
    shake_step(wheel);
    EXPECT_EQ(shake_offset(wheel, 7), 0);
}

class main_menu_mouse : public ::testing::Test {
protected:
    State s;
    const ProgressFile file{written_form("110000000000000000000000")};
    FakeMenuScreen screen;

    void run() { run_menus(s, screen, {file.path()}, MenusStart::main_menu); }
};

TEST_F(main_menu_mouse, pointing_highlights_and_a_click_acts_as_enter) {
    // (175,175) lies in entry 3, (175,105) in the gap below entry 1, (100,219) in entry 4, and the
    // click (175,131) in entry 2.
    screen.point({175, 175}).point({175, 105}).point({100, 219}).click({175, 131});
    run();
    ASSERT_GE(screen.main_frames.size(), 3u);
    EXPECT_EQ(screen.main_frames[0].menu_wybor, entry_reset);
    EXPECT_EQ(screen.main_frames[1].menu_wybor, entry_reset) << "a gap between entries keeps the highlight";
    EXPECT_EQ(screen.main_frames[2].menu_wybor, entry_legend);
    // Entry 2 leads on to the round wheel.
    EXPECT_EQ(screen.opened, (std::vector<char>{'M', 'R'}));
}

TEST_F(main_menu_mouse, a_click_closes_the_legend_and_pointing_waits_for_that) {
    // The first click opens the legend, and pointing at entry 1 under it moves nothing. A click
    // anywhere, even at (10,10), closes it, and only then does pointing highlight entry 1. The
    // last click lies below every box, so no frame ends the menus and five are drawn.
    screen.click({175, 219}).point({175, 87}).click({10, 10}).point({175, 87}).click({20, 340});
    run();
    ASSERT_EQ(screen.main_frames.size(), 5u);
    EXPECT_TRUE(screen.main_frames[0].legenda);
    EXPECT_TRUE(screen.main_frames[1].legenda);
    EXPECT_EQ(screen.main_frames[1].menu_wybor, entry_legend) << "the legend covers the entries";
    EXPECT_FALSE(screen.main_frames[2].legenda);
    EXPECT_EQ(screen.main_frames[3].menu_wybor, entry_play);
    EXPECT_EQ(screen.main_frames[4].menu_wybor, entry_play) << "a click beside the entries does nothing";
    EXPECT_EQ(screen.opened, std::vector<char>{'M'});
}

TEST_F(main_menu_mouse, a_click_on_entry_5_saves_and_ends) {
    s.wybor_lvl[3] = true;
    // (175,263) is entry 5's centre.
    screen.click({175, 263});
    run();
    EXPECT_EQ(screen.exit_status, 1);
    EXPECT_EQ(file.content(), written_form("101000000000000000000000"));
}

class round_menu_mouse : public ::testing::Test {
protected:
    State s;
    const ProgressFile file;
    FakeMenuScreen screen;

    void SetUp() override {
        // pierwszy starts false so that starting a round shows as it turning true.
        s.pierwszy = false;
        // These flags make round 3 the highest unlocked and round 4 locked.
        for (int n = 1; n <= 3; ++n) s.wybor_lvl[n] = true;
    }
    void run() { run_menus(s, screen, {file.path()}, MenusStart::round_menu); }
};

// Round 3, the highest unlocked, opens at the top; round 4 (locked) lies next on its right, round 1
// two steps to its left.
constexpr FieldPoint top_circle = {175, 83};
// These are the points where the full wheel of 24 draws the circles next to and opposite its top.
constexpr FieldPoint right_of_top = {198, 86};
constexpr FieldPoint bottom_circle = {175, 267};
constexpr FieldPoint two_left_of_top = {129, 95};

TEST_F(round_menu_mouse, a_click_turns_the_wheel_to_the_round_and_a_click_at_the_top_starts_it) {
    // The first idle frame draws the wheel with round 3 on top. The 25 idle frames give the turn
    // time to finish before the top is clicked.
    screen.idle(1).click(two_left_of_top).idle(25).click(top_circle);
    run();
    EXPECT_EQ(top_round(screen.round_frames.front()), 3);
    // Turning from round 3 to round 1 is menu_start − r = 3 − 1 = 2.
    EXPECT_EQ(s.menu_rotacja, 2);
    EXPECT_EQ(top_round(screen.round_frames.back()), 1);
    EXPECT_TRUE(s.pierwszy) << "the click on the top round started it";
    EXPECT_EQ(s.wyj_e, 1);
}

TEST_F(round_menu_mouse, a_click_on_a_locked_round_shakes_it_and_turns_nothing) {
    screen.idle(1).click(right_of_top).idle(2);
    run();
    // Frames: the idle one, the click's, and two idle ones. The click's frame already draws round
    // 4 shaking.
    ASSERT_EQ(screen.round_frames.size(), 4u);
    EXPECT_EQ(s.menu_rotacja, 0);
    EXPECT_EQ(screen.round_frames[1].shaking, 4);
    EXPECT_NE(shake_offset(screen.round_frames[1], 4), 0);
    EXPECT_FALSE(s.pierwszy);
}

TEST_F(round_menu_mouse, enter_on_a_locked_round_at_the_top_shakes_it) {
    screen.idle(1).press({K::Right}).idle(9).press({K::Enter}).idle(1);
    run();
    // The frame count is 1 + 1 (Right) + 9 + 1 (Enter) + 1 = 13. By frame 10 the one-step turn has
    // brought round 4 to the top unshaken, and Enter's frame starts its shake.
    ASSERT_EQ(screen.round_frames.size(), 13u);
    EXPECT_EQ(top_round(screen.round_frames[10]), 4);
    EXPECT_EQ(screen.round_frames[10].shake_left, 0);
    EXPECT_EQ(screen.round_frames[11].shaking, 4);
    EXPECT_GT(screen.round_frames[11].shake_left, 0);
    EXPECT_FALSE(s.pierwszy);
}

TEST_F(round_menu_mouse, a_click_at_the_top_starts_no_round_that_the_pack_lacks) {
    // A pack of two rounds: round 3 is unlocked but not in the pack, whose round 2 stands at the top.
    screen.idle(1).click(top_circle).idle(1);
    // The rounds in play are a pack of two, given as the path, true and 2.
    run_menus(s, screen, {file.path(), true, 2}, MenusStart::round_menu);
    EXPECT_EQ(top_round(screen.round_frames.front()), 2);
    EXPECT_TRUE(s.pierwszy);
    EXPECT_EQ(s.wyj_e, 2);
}

TEST_F(round_menu_mouse, a_click_beside_the_pack_s_last_round_turns_on_to_its_first) {
    // Round 1 of a pack of two stands at the bottom, opposite round 2, and comes in with one step Right.
    screen.idle(1).click(bottom_circle).idle(10).click(top_circle);
    run_menus(s, screen, {file.path(), true, 2}, MenusStart::round_menu);
    // The bottom circle comes in with one step Right, giving −1.
    EXPECT_EQ(s.menu_rotacja, -1);
    EXPECT_TRUE(s.pierwszy);
    EXPECT_EQ(s.wyj_e, 1);
}

TEST_F(round_menu_mouse, a_click_beside_the_circles_does_nothing) {
    // The ring's centre and a far corner lie in no circle.
    screen.idle(1).click({175, 175}).click({10, 340}).idle(1);
    run();
    EXPECT_EQ(s.menu_rotacja, 0);
    EXPECT_EQ(screen.round_frames.back().shake_left, 0);
    EXPECT_FALSE(s.pierwszy);
}

}  // namespace
}  // namespace bublarium
