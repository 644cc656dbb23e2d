/*
 * Drives the main menu through scripts of key frames queued on FakeMenuScreen. The menus run from
 * the main menu against a fresh State and a temporary progress file, and each test then checks the
 * frames drawn, the menus opened, the exit status and the file's content. The tests cover cycling
 * the highlight, the legend, quitting with or without saving, going on to play or to the round
 * menu, the reset question, the F key, and a script that runs out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "ground/state.hpp"
#include "menu_fixture.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_switching.hpp"
#include "menus/progress_file.hpp"

namespace bublarium {
namespace {

using testing::FakeMenuScreen;
using testing::run_menus;
using testing::ProgressFile;
using testing::written_form;
using K = MenuKey;

// Twenty-four flags, turned by written_form into the file as the game writes it.
const std::string all_locked = "000000000000000000000000";
const std::string all_unlocked = "111111111111111111111111";

class main_menu : public ::testing::Test {
protected:
    State s;
    // The file starts with its first two flags set. Since run saves from s, a changed file shows a
    // save and an unchanged one shows none.
    const ProgressFile file{written_form("110000000000000000000000")};
    FakeMenuScreen screen;

    // The rounds in play are given only the progress file's path.
    void run() { run_menus(s, screen, {file.path()}, MenusStart::main_menu); }
    std::vector<char> opened() const { return screen.opened; }
};

struct CyclingCase {
    std::vector<MenuKey> keys;
    int menu_wybor;
};

void PrintTo(const CyclingCase& c, std::ostream* out) { *out << c.keys.size() << "_keys_to_entry_" << c.menu_wybor; }

class main_menu_cycling : public main_menu, public ::testing::WithParamInterface<CyclingCase> {};

// Every key goes into one frame, so exactly one main frame is drawn.
TEST_P(main_menu_cycling, highlights_the_entry) {
    screen.press(GetParam().keys);
    run();
    ASSERT_EQ(screen.main_frames.size(), 1u);
    EXPECT_EQ(screen.main_frames[0].menu_wybor, GetParam().menu_wybor);
    EXPECT_FALSE(screen.main_frames[0].legenda);
}

// Up from play wraps round to quit. Escape first moves the highlight to quit rather than ending.
// Left, Right and other keys leave the highlight where it is.
INSTANTIATE_TEST_SUITE_P(main_menu, main_menu_cycling,
                         ::testing::Values(CyclingCase{{}, entry_play}, CyclingCase{{K::Up}, entry_quit},
                                           CyclingCase{{K::Up, K::Down}, entry_play},
                                           CyclingCase{{K::Down, K::Down}, entry_reset},
                                           CyclingCase{{K::Down, K::Escape}, entry_quit},
                                           CyclingCase{{K::Left, K::Right, K::Other}, entry_play}));

TEST_F(main_menu, escape_hides_the_legend_before_it_ends_anything) {
    // Entry 4 shows the legend; Down still moves underneath it, to the exit entry.
    screen.press({K::Down, K::Down, K::Down, K::Enter}).press({K::Down}).press({K::Escape}).press({K::Escape});
    // Trace: frame 1 opens the legend, frame 2 moves under it to quit, frame 3's Escape hides it,
    // and frame 4's Escape ends without drawing, which leaves three frames.
    run();
    ASSERT_EQ(screen.main_frames.size(), 3u);
    EXPECT_TRUE(screen.main_frames[0].legenda);
    EXPECT_TRUE(screen.main_frames[1].legenda);
    EXPECT_EQ(screen.main_frames[2].menu_wybor, entry_quit);
    EXPECT_FALSE(screen.main_frames[2].legenda);
    EXPECT_EQ(screen.exit_status, 1);
}

TEST_F(main_menu, double_escape_ends_with_status_1_without_saving) {
    s.wybor_lvl.fill(true);
    screen.press({K::Down, K::Escape, K::Escape});
    run();
    EXPECT_EQ(screen.exit_status, 1);
    // The second Escape ends the menus inside their only frame, before anything is drawn.
    EXPECT_TRUE(screen.main_frames.empty());
    // All rounds are set in s, yet the file is untouched because quitting this way does not save.
    EXPECT_EQ(file.content(), written_form("110000000000000000000000"));
}

TEST_F(main_menu, entry_5_saves_and_ends_with_status_1) {
    s.wybor_lvl[3] = true;
    screen.press({K::Up, K::Enter});
    run();
    EXPECT_EQ(screen.exit_status, 1);
    // The save writes s's flags, so setting wybor_lvl[3] shows as the third flag.
    EXPECT_EQ(file.content(), written_form("101000000000000000000000"));
    EXPECT_EQ(opened(), std::vector<char>{'M'});
}

struct EntryCase {
    int entry;
    bool kontynuacja;
    std::vector<char> opened;
    std::vector<MenuKey> answer;  // after Enter: the keys that answer the reset question
};

void PrintTo(const EntryCase& c, std::ostream* out) {
    *out << "entry_" << c.entry << (c.kontynuacja ? "_during_play" : "_at_start_up");
}

class main_menu_entry : public main_menu, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(main_menu_entry, resumes_the_game_or_opens_the_round_menu) {
    s.kontynuacja = GetParam().kontynuacja;
    s.pierwszy = false;
    // Entry numbers are consecutive, so pressing Down entry - entry_play times lands on the entry.
    screen.press(std::vector<MenuKey>(GetParam().entry - entry_play, K::Down)).press({K::Enter});
    if (!GetParam().answer.empty()) screen.press(GetParam().answer);
    run();
    EXPECT_EQ(opened(), GetParam().opened);
    EXPECT_FALSE(s.kontynuacja);
    EXPECT_FALSE(s.pierwszy);
    EXPECT_FALSE(screen.exit_status);
}

// Play only resumes a game in progress, while at start-up it opens the round menu. The reset
// question answered with Left and Enter still leads on to the round menu.
INSTANTIATE_TEST_SUITE_P(main_menu, main_menu_entry,
                         ::testing::Values(EntryCase{entry_play, true, {'M'}, {}},
                                           EntryCase{entry_play, false, {'M', 'R'}, {}},
                                           EntryCase{entry_rounds, true, {'M', 'R'}, {}},
                                           EntryCase{entry_reset, true, {'M', 'R'}, {K::Left, K::Enter}}));

TEST_F(main_menu, entry_3_answered_tak_locks_rounds_2_to_24_and_the_round_menu_saves_it) {
    s.wybor_lvl.fill(true);
    // Round 1's flag is cleared first, so the all-zero file shows both the reset of the other
    // rounds and that round 1's flag is written as s holds it.
    s.wybor_lvl[1] = false;
    screen.press({K::Down, K::Down, K::Enter}).press({K::Right, K::Enter});
    run();
    EXPECT_EQ(opened(), (std::vector<char>{'M', 'R'}));
    EXPECT_EQ(file.content(), written_form(all_locked));
}

TEST_F(main_menu, f_unlocks_every_round_and_opens_the_round_menu) {
    s.kontynuacja = true;
    screen.press({K::F});
    run();
    EXPECT_EQ(opened(), (std::vector<char>{'M', 'R'}));
    EXPECT_EQ(file.content(), written_form(all_unlocked));
    // Unlike Enter on play, F keeps the game in progress marked as continuing.
    EXPECT_TRUE(s.kontynuacja);
}

TEST_F(main_menu, closing_the_window_changes_nothing) {
    s.kontynuacja = true;
    // The script runs out after two empty frames: two frames are drawn, no status is set, and the
    // state and file are left as they were.
    screen.idle(2);
    run();
    EXPECT_EQ(screen.main_frames.size(), 2u);
    EXPECT_TRUE(s.kontynuacja);
    EXPECT_EQ(opened(), std::vector<char>{'M'});
    EXPECT_EQ(file.content(), written_form("110000000000000000000000"));
}

}  // namespace
}  // namespace bublarium
