/*
 * Tests the how-to-play pages alone and inside the menus. The page cases feed keys and clicks to a
 * HowToPlay and check the page shown and whether the last event left the pages. The menu cases
 * script a FakeMenuScreen and run the menus from the main menu over a progress file. They then
 * check which screens opened, the pages shown and the main menu's last frame.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ground/state.hpp"
#include "menu_fixture.hpp"
#include "menus/how_to_play.hpp"
#include "menus/main_menu.hpp"
#include "menus/menu_pointer.hpp"
#include "menus/menu_switching.hpp"

namespace bublarium {
namespace {

using testing::FakeMenuScreen;
using testing::ProgressFile;
using testing::run_menus;
using testing::written_form;
using K = MenuKey;

// Centre of the label's rectangle, so a click there lands on the label.
constexpr FieldPoint on_label = {(how_to_play_label_left + how_to_play_label_right) / 2,
                                 (how_to_play_label_top + how_to_play_label_bottom) / 2};
// A point away from the label; on the pages any click turns on regardless of where it falls.
constexpr FieldPoint off_entries = {20, 20};

MenuEvent key(K k) { return {MenuEventType::KeyPressed, k, {}}; }
MenuEvent click(FieldPoint at) { return {MenuEventType::Clicked, K::Other, at}; }

struct PageCase {
    std::string name;
    std::vector<MenuEvent> events;
    int page;     // shown after the events
    bool left;    // whether the last event left the pages
};

void PrintTo(const PageCase& c, std::ostream* out) { *out << c.name; }

class how_to_play_turning : public ::testing::TestWithParam<PageCase> {};

// An event fed after handle returned true would go to pages already left, so the case fails there.
TEST_P(how_to_play_turning, turn_and_leave) {
    HowToPlay pages;
    bool left = false;
    for (const MenuEvent& event : GetParam().events) {
        ASSERT_FALSE(left) << "an event after the pages were left";
        left = pages.handle(event);
    }
    EXPECT_EQ(pages.page(), GetParam().page);
    EXPECT_EQ(left, GetParam().left);
}

// With how_to_play_pages events from page 1, the first how_to_play_pages - 1 reach the last page.
// The final one then stays there for Right, or leaves for Enter and a click.
const std::vector<PageCase> page_cases = {
    PageCase{"opens_on_the_first_page", {}, 1, false},
                      PageCase{"right_turns_on", {key(K::Right)}, 2, false},
                      PageCase{"left_turns_back", {key(K::Right), key(K::Right), key(K::Left)}, 2, false},
                      PageCase{"left_stops_at_the_first", {key(K::Left)}, 1, false},
                      PageCase{"right_stops_at_the_last",
                               std::vector<MenuEvent>(how_to_play_pages, key(K::Right)), how_to_play_pages, false},
                      PageCase{"escape_leaves_from_any_page", {key(K::Right), key(K::Escape)}, 2, true},
                      PageCase{"enter_turns_on", {key(K::Enter)}, 2, false},
                      PageCase{"enter_on_the_last_page_leaves",
                               std::vector<MenuEvent>(how_to_play_pages, key(K::Enter)), how_to_play_pages, true},
                      PageCase{"a_click_turns_on", {click(off_entries)}, 2, false},
                      PageCase{"a_click_on_the_last_page_leaves",
                               std::vector<MenuEvent>(how_to_play_pages, click(off_entries)), how_to_play_pages, true},
                      PageCase{"other_keys_do_nothing", {key(K::Up), key(K::Down), key(K::F), key(K::H)}, 1, false}};

INSTANTIATE_TEST_SUITE_P(how_to_play, how_to_play_turning, ::testing::ValuesIn(page_cases),
    [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

class how_to_play_in_menus : public ::testing::Test {
protected:
    State s;
    const ProgressFile file{written_form("110000000000000000000000")};
    FakeMenuScreen screen;

    // Runs the menus from the main menu with this fixture's progress file.
    void run() { run_menus(s, screen, {file.path()}, MenusStart::main_menu); }
};

TEST_F(how_to_play_in_menus, key_h_opens_the_pages_and_escape_returns_to_the_entry) {
    // Two Downs select entry_reset before H, as the last main frame shows. Escape from page 2
    // returns to the main menu with that entry still selected and the legend off.
    screen.press({K::Down, K::Down}).press({K::H}).idle(1).press({K::Right}).press({K::Escape}).idle(1);
    run();
    EXPECT_EQ(screen.opened, (std::vector<char>{'M', 'H', 'M'}));
    EXPECT_EQ(screen.how_to_play_pages, (std::vector<int>{1, 2}));
    ASSERT_EQ(screen.main_frames.size(), 2u);
    EXPECT_EQ(screen.main_frames.back().menu_wybor, entry_reset);
    EXPECT_FALSE(screen.main_frames.back().legenda);
}

// A click on the label opens the pages straight from the title menu, on page 1.
TEST_F(how_to_play_in_menus, the_label_opens_the_pages_from_the_title_menu) {
    screen.click(on_label).idle(1);
    run();
    EXPECT_EQ(screen.opened, (std::vector<char>{'M', 'H'}));
    EXPECT_EQ(screen.how_to_play_pages, (std::vector<int>{1}));
}

TEST_F(how_to_play_in_menus, from_the_legend_by_label_or_key_and_back_to_the_legend) {
    // Two ways of opening the pages from the legend: a click on the label and the H key.
    for (const std::vector<MenuEvent>& opening : {std::vector<MenuEvent>{click(on_label)}, {key(K::H)}}) {
        FakeMenuScreen fresh;
        // A fresh screen for each opening, so opened and main_frames hold only this run.
        screen = std::move(fresh);
        // Up, Up, Enter opens the legend, which the first main frame shows with legenda set.
        screen.press({K::Up, K::Up, K::Enter});
        screen.frames.push_back(opening);
        screen.idle(1).press({K::Escape}).idle(1);
        run();
        EXPECT_EQ(screen.opened, (std::vector<char>{'M', 'H', 'M'}));
        ASSERT_EQ(screen.main_frames.size(), 2u);
        EXPECT_TRUE(screen.main_frames.front().legenda);
        EXPECT_TRUE(screen.main_frames.back().legenda);
        EXPECT_EQ(screen.main_frames.back().menu_wybor, entry_legend);
    }
}

TEST_F(how_to_play_in_menus, a_click_off_the_label_still_closes_the_legend) {
    // Legend open, then a click away from the label: it closes the legend and opens no pages.
    screen.press({K::Up, K::Up, K::Enter}).click(off_entries);
    run();
    ASSERT_EQ(screen.main_frames.size(), 2u);
    EXPECT_FALSE(screen.main_frames.back().legenda);
    EXPECT_EQ(screen.opened, (std::vector<char>{'M'}));
}

}  // namespace
}  // namespace bublarium
