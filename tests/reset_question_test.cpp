// "Zresetuj postępy" asks first: only Tak locks the rounds, and the progress before it stays in a
// numbered copy beside its file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files/backup_copy.hpp"
#include "ground/state.hpp"
#include "menu_fixture.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_switching.hpp"
#include "menus/reset_question.hpp"
#include "tests/temp_folder.hpp"

namespace bublarium {
namespace {

using testing::FakeMenuScreen;
using testing::ProgressFile;
using testing::run_menus;
using testing::written_form;
using K = MenuKey;

// Each string goes through written_form before it is compared. The fixture's file starts out
// holding before_reset, and after_reset is what a confirmed reset must leave in it.
const std::string before_reset = "111100000000000000000000";
const std::string after_reset = "100000000000000000000000";

// Key events carry no point. Click and move events carry MenuKey::Other and the pointer position,
// so a case can mix keys and pointer input.
MenuEvent key(K k) { return {MenuEventType::KeyPressed, k, {}}; }
MenuEvent click(FieldPoint at) { return {MenuEventType::Clicked, MenuKey::Other, at}; }
MenuEvent move(FieldPoint at) { return {MenuEventType::MouseMoved, MenuKey::Other, at}; }

// on_tak is Tak's centre. on_nie is the corner of Nie's box (centre plus half width, minus half
// height), so that case checks the border still counts as a hit. beside_both lies midway between
// the two centres on the same row, and no answer is expected there.
const FieldPoint on_tak{answer_yes_centre_x, answer_centre_y};
const FieldPoint on_nie{answer_no_centre_x + answer_half_width, answer_centre_y - answer_half_height};
const FieldPoint beside_both{(answer_yes_centre_x + answer_no_centre_x) / 2, answer_centre_y};

struct AnswerCase {
    const char* name;
    std::vector<MenuEvent> events;
    // std::nullopt means the events end with the question still open.
    std::optional<bool> answer;  // nothing: still asking
};

// Lets gtest print a failing case by its name.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class reset_question_answer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(reset_question_answer, gives_the_answer_chosen) {
    ResetQuestion question;
    std::optional<bool> answer;
    // Events are fed in order. The assertion fails if any event follows an answer, so the last
    // event of each case must be the one that answers.
    for (const MenuEvent& event : GetParam().events) {
        ASSERT_FALSE(answer) << "an answer ends the question";
        answer = question.handle(event);
    }
    EXPECT_EQ(answer, GetParam().answer);
}

// From these cases: Enter at once gives Nie, so the question opens on Nie. Left or Down moves to
// Tak. Right then Up ends on Nie again. Escape gives Nie even after a move to Tak. F, S and Other
// change nothing. The lambda turns each case name into its test name.
INSTANTIATE_TEST_SUITE_P(
    reset_question, reset_question_answer,
    ::testing::Values(AnswerCase{"enter_at_once_is_nie", {key(K::Enter)}, false},
                      AnswerCase{"escape_is_nie", {key(K::Left), key(K::Escape)}, false},
                      AnswerCase{"left_then_enter_is_tak", {key(K::Left), key(K::Enter)}, true},
                      AnswerCase{"down_then_enter_is_tak", {key(K::Down), key(K::Enter)}, true},
                      AnswerCase{"two_moves_back_to_nie", {key(K::Right), key(K::Up), key(K::Enter)}, false},
                      AnswerCase{"other_keys_keep_asking", {key(K::F), key(K::S), key(K::Other)}, std::nullopt},
                      AnswerCase{"click_on_tak", {click(on_tak)}, true},
                      AnswerCase{"click_on_the_edge_of_nie", {click(on_nie)}, false},
                      AnswerCase{"click_between_keeps_asking", {click(beside_both)}, std::nullopt},
                      AnswerCase{"pointing_at_tak_then_enter", {move(on_tak), key(K::Enter)}, true}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

class reset_from_main_menu : public ::testing::Test {
protected:
    State s;
    const ProgressFile file{written_form(before_reset)};
    FakeMenuScreen screen;

    // Rounds 1 to 4 start unlocked. Down, Down, Enter are queued for the main menu before each
    // test adds its answer keys, and these keys open the question.
    void SetUp() override {
        for (int n = 1; n <= 4; ++n) s.wybor_lvl[n] = true;
        screen.press({K::Down, K::Down, K::Enter});
    }
    void run() { run_menus(s, screen, {file.path()}, MenusStart::main_menu); }
};

TEST_F(reset_from_main_menu, the_question_opens_on_nie_and_nie_changes_nothing) {
    screen.press({K::Enter});
    run();
    // Exactly one question frame is recorded, and it holds false.
    EXPECT_EQ(screen.question_frames, std::vector<bool>{false});
    // Only the main menu is opened, so answering Nie returns there without opening anything else.
    EXPECT_EQ(screen.opened, std::vector<char>{'M'}) << "back in the main menu";
    EXPECT_TRUE(s.wybor_lvl[4]);
    // With Nie, the progress file keeps its content and no copy .1 appears.
    EXPECT_EQ(file.content(), written_form(before_reset));
    EXPECT_FALSE(std::filesystem::exists(file.copy_path(1)));
}

TEST_F(reset_from_main_menu, tak_keeps_the_progress_in_numbered_copies_never_over_an_older_one) {
    screen.press({K::Left, K::Enter});
    run();
    // Tak opens the main menu and then 'R'. The file is rewritten to after_reset, and copy 1 keeps
    // what was there before.
    EXPECT_EQ(screen.opened, (std::vector<char>{'M', 'R'}));
    EXPECT_EQ(file.content(), written_form(after_reset));
    std::ifstream first(file.copy_path(1));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), written_form(before_reset));

    // A second reset keeps what the first left, beside the first copy.
    State again;
    FakeMenuScreen second;
    // press returns the screen, so the menu keys and the Tak keys can be queued in one chain.
    second.press({K::Down, K::Down, K::Enter}).press({K::Left, K::Enter});
    run_menus(again, second, {file.path()}, MenusStart::main_menu);
    std::ifstream first_again(file.copy_path(1));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first_again), {}), written_form(before_reset));
    std::ifstream next(file.copy_path(2));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(next), {}), written_form(after_reset));
}

// With .1 already taken, keep_numbered_copy returns the .2 path. A count of three entries
// (original, .1 and .2) shows no temporary file is left behind. For a missing source it returns an
// empty string and writes a reason containing "cannot copy" into why.
TEST(numbered_copy, takes_the_first_free_number_and_leaves_no_partial_file) {
    const testing::TempFolder folder;
    const std::string path = (folder.path() / "liczby.txt").string();
    std::ofstream(path) << "1 1 ";
    std::ofstream(path + ".1") << "older";
    std::string why;
    EXPECT_EQ(keep_numbered_copy(path, why), path + ".2");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
    EXPECT_EQ(keep_numbered_copy((folder.path() / "missing.txt").string(), why), "");
    EXPECT_NE(why.find("cannot copy"), std::string::npos) << why;
}

}  // namespace
}  // namespace bublarium
