#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ground/state.hpp"
#include "menu_fixture.hpp"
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

class round_menu : public ::testing::Test {
protected:
    State s;
    const ProgressFile file;
    FakeMenuScreen screen;

    void SetUp() override { s.pierwszy = false; }
    void run(const RoundsInPlay& rounds) { run_menus(s, screen, rounds, MenusStart::round_menu); }
    void run() { run({file.path()}); }
    void unlock_up_to(int round) {
        for (int n = 1; n <= round; ++n) {
            s.wybor_lvl[n] = true;
        }
    }
    // The rounds that `lvl` selects, in order.
    std::vector<int> selected() const {
        std::vector<int> rounds;
        for (int n = 1; n <= round_count; ++n) {
            if (s.lvl[n]) {
                rounds.push_back(n);
            }
        }
        return rounds;
    }
    const Wheel& frame(std::size_t index) const { return screen.round_frames.at(index); }
};

TEST_F(round_menu, first_opening_shows_round_1_at_the_top) {
    screen.idle(1);
    run();
    const Wheel& wheel = frame(0);
    EXPECT_EQ(top_round(wheel), 1);
    EXPECT_EQ(wheel.runda, "Runda: 1");
    EXPECT_FLOAT_EQ(wheel.circles[0].rotation, top_rotation);
    EXPECT_FLOAT_EQ(wheel.circles[23].rotation, 30);
    EXPECT_TRUE(wheel.circles[0].unlocked);
    EXPECT_FALSE(wheel.circles[1].unlocked);
    EXPECT_EQ(selected(), std::vector<int>{1});
    EXPECT_EQ(s.wyj_e, 1);
}

TEST_F(round_menu, an_untouched_wheel_opens_on_the_newly_unlocked_round) {
    screen.idle(1);
    run();
    s.wybor_lvl[2] = true;
    screen.idle(1);
    run();
    EXPECT_EQ(top_round(screen.round_frames.back()), 2);
    EXPECT_EQ(screen.round_frames.back().runda, "Runda: 2");
}

TEST_F(round_menu, one_right_brings_the_next_round_after_10_frames) {
    // Round 24 at the top, every round unlocked: Enter while the wheel moves must not start round 24.
    unlock_up_to(24);
    screen.idle(1).press({K::Right}).idle(4).press({K::Enter}).idle(4);
    run();
    ASSERT_EQ(screen.round_frames.size(), 11u);
    EXPECT_EQ(top_round(frame(0)), 24);
    for (std::size_t i = 1; i < 10; ++i) {
        EXPECT_EQ(top_round(frame(i)), 0) << "frame " << i;
        EXPECT_EQ(frame(i).runda, "Runda: 24") << "frame " << i;
    }
    EXPECT_FALSE(s.pierwszy);
    EXPECT_EQ(top_round(frame(10)), 1);
    EXPECT_EQ(frame(10).runda, "Runda: 1");
}

TEST_F(round_menu, six_rights_in_one_frame_queue_four_steps) {
    unlock_up_to(24);
    screen.press(std::vector<MenuKey>(6, K::Right)).idle(40);
    run();
    EXPECT_EQ(s.menu_rotacja, -4);
    EXPECT_EQ(top_round(frame(39)), 4);
    EXPECT_EQ(top_round(frame(40)), 4);
}

struct WrapCase {
    int unlocked_up_to;
    MenuKey key;
    int top;
};

void PrintTo(const WrapCase& c, std::ostream* out) {
    *out << "unlocked_up_to_" << c.unlocked_up_to << (c.key == MenuKey::Right ? "_right" : "_left");
}

class round_menu_wrap : public round_menu, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(round_menu_wrap, the_wheel_has_no_ends) {
    unlock_up_to(GetParam().unlocked_up_to);
    screen.press({GetParam().key}).idle(9);
    run();
    EXPECT_EQ(top_round(frame(9)), GetParam().top);
    EXPECT_EQ(selected(), std::vector<int>{GetParam().top});
}

INSTANTIATE_TEST_SUITE_P(round_menu, round_menu_wrap,
                         ::testing::Values(WrapCase{24, K::Right, 1}, WrapCase{1, K::Left, 24},
                                           WrapCase{5, K::Left, 4}));

// Turns of a wheel of `count` rounds, each left to come to rest, and the round then at the top with its
// neighbours at 30° and 60° (0 for no circle there).
struct StepCase {
    const char* name;
    int count;
    int unlocked_up_to;
    std::vector<MenuKey> turns;
    std::vector<int> tops;  // at the opening, then after each turn
    int left_of_top;
    int right_of_top;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class round_menu_steps : public round_menu, public ::testing::WithParamInterface<StepCase> {};

int round_at_rotation(const Wheel& wheel, float rotation) {
    for (int n = 1; n <= wheel.shown; ++n) {
        if (wheel.circles[n - 1].rotation == rotation) return n;
    }
    return 0;
}

TEST_P(round_menu_steps, the_wheel_turns_through_the_rounds_in_play_alone) {
    const StepCase& c = GetParam();
    unlock_up_to(c.unlocked_up_to);
    screen.idle(1);
    for (const MenuKey turn : c.turns) screen.press({turn}).idle(9);
    RoundsInPlay rounds{file.path(), c.count < round_count, c.count};
    rounds.names.resize(static_cast<std::size_t>(c.count));
    run(rounds);
    ASSERT_EQ(screen.round_frames.size(), 1 + 10 * c.turns.size());
    for (std::size_t i = 0; i < screen.round_frames.size(); ++i) {
        EXPECT_LE(top_round(frame(i)), c.count) << "frame " << i;
        EXPECT_GE(frame(i).round, 1) << "frame " << i;
        EXPECT_LE(frame(i).round, c.count) << "frame " << i;
    }
    for (std::size_t turn = 0; turn < c.tops.size(); ++turn) {
        const Wheel& at_rest = frame(10 * turn);
        EXPECT_EQ(top_round(at_rest), c.tops[turn]) << "after turn " << turn;
        EXPECT_EQ(at_rest.runda, "Runda: " + std::to_string(c.tops[turn])) << "after turn " << turn;
    }
    const Wheel& last = screen.round_frames.back();
    const float spacing = c.count < round_count ? circle_spacing(c.count) : 15;
    const auto on_ring = [](float rotation) { return rotation < 0 ? rotation + 360 : std::fmod(rotation, 360.f); };
    EXPECT_EQ(round_at_rotation(last, on_ring(top_rotation - spacing)), c.left_of_top);
    EXPECT_EQ(round_at_rotation(last, on_ring(top_rotation + spacing)), c.right_of_top);
    EXPECT_EQ(selected(), std::vector<int>{c.tops.back()});
}

INSTANTIATE_TEST_SUITE_P(
    round_menu, round_menu_steps,
    ::testing::Values(
        // A pack's rounds are spread evenly around the ring: two stand at the top and the bottom.
        StepCase{"pack_of_two_right_past_its_last", 2, 2, {K::Right, K::Right, K::Right}, {2, 1, 2, 1}, 2, 2},
        StepCase{"pack_of_two_left_past_its_first", 2, 1, {K::Left, K::Left}, {1, 2, 1}, 2, 2},
        // Rounds open beyond the pack, as F leaves them: the wheel opens on the pack's last.
        StepCase{"pack_of_two_with_more_rounds_open", 2, 5, {K::Right}, {2, 1}, 2, 2},
        StepCase{"pack_of_three_stands_around_the_ring", 3, 3, {K::Right}, {3, 1}, 3, 2},
        StepCase{"pack_of_one_turns_back_to_itself", 1, 1, {K::Right, K::Left}, {1, 1, 1}, 1, 1},
        StepCase{"built_in_right_past_24", round_count, 24, {K::Right}, {24, 1}, 24, 2},
        StepCase{"built_in_left_past_1", round_count, 1, {K::Left}, {1, 24}, 23, 1}));

TEST_F(round_menu, enter_on_a_locked_round_does_nothing_until_f_unlocks_it) {
    screen.press({K::Right}).idle(9).press({K::Enter}).press({K::F}).press({K::Enter});
    run();
    ASSERT_EQ(screen.round_frames.size(), 12u);
    EXPECT_EQ(top_round(frame(10)), 2);
    EXPECT_FALSE(frame(10).circles[1].unlocked);
    for (const WheelCircle& circle : frame(11).circles) {
        EXPECT_TRUE(circle.unlocked);
    }
    EXPECT_TRUE(s.pierwszy);
    EXPECT_TRUE(s.zmiana_tytulu);
    EXPECT_EQ(s.wyj_e, 2);
}

TEST_F(round_menu, a_pack_starts_only_its_own_rounds_and_makes_its_progress_file) {
    // A pack played for the first time has no progress file yet.
    std::filesystem::remove(file.path());
    unlock_up_to(3);
    // Round 3 is open but not in the pack of two: the wheel opens on round 2, which Enter starts.
    screen.idle(1).press({K::Enter});
    run({file.path(), true, 2});
    EXPECT_EQ(top_round(frame(0)), 2);
    EXPECT_TRUE(s.pierwszy);
    EXPECT_EQ(s.wyj_e, 2);
    EXPECT_EQ(selected(), std::vector<int>{2});
    EXPECT_EQ(file.content(), written_form("111000000000000000000000"));
}

// The wheel of a 2-round pack draws two circles, at the top and the bottom of the ring, names the round at
// the top over the wheel and each round beside its circle; the built-in rounds draw all 24 with their own
// names, the one at the top named over the wheel.
TEST_F(round_menu, the_wheel_shows_the_rounds_in_play_and_names_the_top_one) {
    unlock_up_to(2);
    screen.idle(1).press({K::Left}).idle(10);
    RoundsInPlay pack{file.path(), true, 2};
    pack.names = {"Pierwsza", "Druga"};
    run(pack);
    EXPECT_EQ(frame(0).shown, 2);
    EXPECT_EQ(frame(0).round, 2);
    EXPECT_EQ(frame(0).name, "Druga");
    EXPECT_EQ(frame(0).names, pack.names);
    EXPECT_FLOAT_EQ(frame(0).circles[1].rotation, top_rotation);
    EXPECT_FLOAT_EQ(frame(0).circles[0].rotation, top_rotation + 180);
    EXPECT_EQ(screen.round_frames.back().round, 1);
    EXPECT_EQ(screen.round_frames.back().name, "Pierwsza");

    s = State();
    s.pierwszy = false;
    unlock_up_to(2);
    screen = FakeMenuScreen();
    screen.idle(1);
    run();
    EXPECT_EQ(frame(0).shown, round_count);
    EXPECT_EQ(frame(0).name, built_in_pack().rounds[1].name);
    EXPECT_TRUE(frame(0).names.empty());
}

TEST_F(round_menu, enter_before_the_first_selection_after_round_24_does_nothing) {
    unlock_up_to(24);
    s.wyj_e = 25;
    screen.press({K::Enter});
    run();
    EXPECT_FALSE(s.pierwszy);
    EXPECT_EQ(s.wyj_e, 24);
}

TEST_F(round_menu, saves_the_flags_when_it_opens) {
    unlock_up_to(3);
    screen.press({K::F});
    run();
    EXPECT_EQ(file.content(), written_form("111000000000000000000000"));
}

TEST_F(round_menu, closing_leaves_the_round_at_the_top_selected) {
    unlock_up_to(3);
    screen.press({K::Left}).idle(9);
    run();
    EXPECT_EQ(selected(), std::vector<int>{2});
    EXPECT_EQ(s.wyj_e, 2);
    EXPECT_FALSE(s.pierwszy);
}

TEST_F(round_menu, escape_finishes_its_frame_once_the_main_menu_is_over) {
    // During play: three round menus left with Escape, the main menus between them left with F, which
    // unlocks every round; the last main menu goes back to the running round with entry 1. Each round
    // menu then moves the wheel one tenth, unseen.
    s.kontynuacja = true;
    screen.press({K::Right, K::Escape}).press({K::F}).press({K::Escape}).press({K::F}).press({K::Escape});
    screen.press({K::Enter});
    run();
    EXPECT_EQ(screen.opened, (std::vector<char>{'R', 'M', 'R', 'M', 'R', 'M'}));
    EXPECT_TRUE(screen.round_frames.empty());
    EXPECT_EQ(s.menu_pos, static_cast<float>(-0.3));
    // No round was ever at the top: the one at the wheel's starting step, the highest unlocked, stays selected.
    EXPECT_EQ(selected(), std::vector<int>{24});
    EXPECT_EQ(s.wyj_e, 24);
}

MenuEvent key(MenuKey k) { return {MenuEventType::KeyPressed, k, {}}; }

// A wheel left while it turns (Escape, then "Graj" back into the running round) has no round at the top;
// the round most recently there stays selected.
struct LeaveCase {
    const char* name;
    int unlocked_up_to;
    int wyj_e;  // before the opening
    int frames_before;
    std::vector<MenuEvent> turn;  // the events of one frame
    int frames_after;             // then Escape leaves the wheel, unless the turn's frame did
    int kept;
    int count = round_count;  // the rounds on the wheel
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }

class round_menu_leave : public round_menu, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(round_menu_leave, keeps_the_round_most_recently_at_the_top) {
    unlock_up_to(GetParam().unlocked_up_to);
    s.wyj_e = GetParam().wyj_e;
    s.kontynuacja = true;
    screen.idle(GetParam().frames_before);
    screen.frames.push_back(GetParam().turn);
    screen.idle(GetParam().frames_after);
    if (GetParam().turn.empty() || GetParam().turn.back().key != K::Escape) screen.press({K::Escape});
    screen.press({K::Enter});
    run({file.path(), GetParam().count < round_count, GetParam().count});
    EXPECT_EQ(screen.opened, (std::vector<char>{'R', 'M'}));
    EXPECT_EQ(selected(), std::vector<int>{GetParam().kept});
    EXPECT_EQ(s.wyj_e, GetParam().kept);
    EXPECT_FALSE(s.pierwszy);
}

const std::vector<MenuEvent> four_rights(4, key(K::Right));

INSTANTIATE_TEST_SUITE_P(
    round_menu, round_menu_leave,
    ::testing::Values(
        // Rounds 1 and 2 unlocked, Left and Escape in the first frame: round 2 stood at the top.
        LeaveCase{"left_and_leave_at_once", 2, 0, 0, {key(K::Left), key(K::Escape)}, 0, 2},
        LeaveCase{"right_and_leave_mid_turn", 3, 0, 1, {key(K::Right)}, 4, 3},
        LeaveCase{"leave_after_passing_a_round", 24, 0, 0, four_rights, 13, 1},
        LeaveCase{"turned_at_once_after_round_24_was_won", 24, 25, 0, {key(K::Right), key(K::Escape)}, 0, 24},
        LeaveCase{"turned_at_once_after_a_pack_s_last_round_was_won", 5, 3, 0, {key(K::Right), key(K::Escape)}, 0, 2,
                  2},
        // Leaving on a locked round at rest keeps it.
        LeaveCase{"at_rest_on_a_locked_round", 1, 0, 0, {key(K::Right)}, 9, 2}));

TEST_F(round_menu, a_round_kept_by_leaving_mid_turn_starts_only_once_the_wheel_is_at_rest) {
    unlock_up_to(3);
    s.kontynuacja = true;
    screen.idle(1).press({K::Left}).idle(2).press({K::Escape}).press({K::Enter});
    run();
    ASSERT_EQ(selected(), std::vector<int>{3});
    screen.press({K::Enter});
    run();
    EXPECT_FALSE(s.pierwszy) << "Enter while the wheel still turns";
}

TEST_F(round_menu, a_round_started_from_a_nested_round_menu_stays_selected) {
    unlock_up_to(24);
    screen.press({K::Escape}).press({K::Enter}).press({K::Right}).idle(9).press({K::Enter});
    run();
    EXPECT_EQ(screen.opened, (std::vector<char>{'R', 'M', 'R'}));
    EXPECT_TRUE(s.pierwszy);
    EXPECT_EQ(selected(), std::vector<int>{1});
    EXPECT_EQ(s.wyj_e, 1);
}

TEST_F(round_menu, a_thousand_switches_keep_the_stack_flat) {
    s.kontynuacja = true;
    screen.press({K::Right, K::Escape});
    for (int i = 0; i < 1000; ++i) {
        screen.press({K::F}).press({K::Right, K::Escape});
    }
    screen.press({K::Enter});
    run();
    EXPECT_EQ(screen.opened.size(), 2002u);
    EXPECT_LT(screen.stack_spread(), 1024u);
    // The queued steps: at most four, all carried out by the unseen frame ends.
    EXPECT_EQ(s.menu_rotacja, -4);
    EXPECT_EQ(s.menu_pos, -4);
    // Four steps on from round 24, where the wheel starts once F has unlocked every round.
    EXPECT_EQ(selected(), std::vector<int>{4});
}

}  // namespace
}  // namespace bublarium
