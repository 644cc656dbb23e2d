// The settings menu: opened from the title menu by S or its label, each row changed within its bounds by
// keys and clicks, each change handed to the screen, Escape back to the title menu.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ground/state.hpp"
#include "menu_fixture.hpp"
#include "menus/menu_switching.hpp"
#include "menus/settings_menu.hpp"
#include "screens/run_settings.hpp"
#include "screens/settings_file.hpp"
#include "tests/temp_folder.hpp"

namespace bublarium {
namespace {

using testing::FakeMenuScreen;
using testing::ProgressFile;
using testing::run_menus;
using K = MenuKey;

// The cases below expect skala to stop at 3 and jezyk to step through these three codes.
const SettingsChoices choices{3, {"pl", "en", "de"}};

MenuEvent key(K k) { return {MenuEventType::KeyPressed, k, {}}; }
// Row n lies settings_row_spacing times n below the first row. Only the x given by the caller
// varies.
FieldPoint row_point(SettingsRow row, int x) {
    return {x, settings_first_row_y + static_cast<int>(row) * settings_row_spacing};
}
MenuEvent click(FieldPoint at) { return {MenuEventType::Clicked, MenuKey::Other, at}; }

// Applies the change to a copy of the given settings, or of the defaults, so each case can state
// its expected settings in one expression.
Settings with(const std::function<void(Settings&)>& change, Settings settings = {}) {
    change(settings);
    return settings;
}

struct ChangeCase {
    const char* name;
    Settings start;
    SettingsRow row;
    // The menu starts on row 0 and reaches the row by one Down press per step of the row's index.
    std::vector<MenuEvent> events;  // after Down to the row
    Settings end;
};

// Lets Google Test print the case's name instead of dumping its bytes.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class settings_change : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(settings_change, changes_the_row_within_its_bounds) {
    SettingsMenu menu(GetParam().start, choices);
    for (int n = 0; n < static_cast<int>(GetParam().row); ++n) menu.handle(key(K::Down));
    // Every change event is expected to return false from handle.
    for (const MenuEvent& event : GetParam().events) EXPECT_FALSE(menu.handle(event));
    EXPECT_TRUE(menu.settings() == GetParam().end);
}

// Clicks 20 px left or right of the value's centre. The cases show the left half lowering a value
// (volume 100 to 90) and the right half raising one (skala 0 to 1).
const FieldPoint value_left_half{settings_value_centre_x - 20, 0};
const FieldPoint value_right_half{settings_value_centre_x + 20, 0};

// Two presses on a switch undo each other. Volume moves in steps of 10, stops at 0 and 100, and
// Enter at 100 goes round to 0. skala 0 steps to 1, and 9 comes down to 2 with one Left. The
// language goes from the desktop's (the default) to pl to en, and Enter on de goes round to the
// default. An unknown code counts as the default. Clicking another row's name works from any row:
// it turns aim help on and steps volume round from 100 to 0.
INSTANTIATE_TEST_SUITE_P(
    settings_menu, settings_change,
    ::testing::Values(
        ChangeCase{"effects_right", {}, SettingsRow::efekty, {key(K::Right)}, with([](Settings& s) { s.efekty = false; })},
        ChangeCase{"effects_left_twice", {}, SettingsRow::efekty, {key(K::Left), key(K::Left)}, {}},
        ChangeCase{"music_enter", {}, SettingsRow::muzyka, {key(K::Enter)}, with([](Settings& s) { s.muzyka = false; })},
        ChangeCase{"volume_left", {}, SettingsRow::glosnosc, {key(K::Left)}, with([](Settings& s) { s.glosnosc = 90; })},
        ChangeCase{"volume_stops_at_full", {}, SettingsRow::glosnosc, {key(K::Right)}, {}},
        ChangeCase{"volume_stops_at_0", with([](Settings& s) { s.glosnosc = 10; }), SettingsRow::glosnosc,
                   {key(K::Left), key(K::Left)}, with([](Settings& s) { s.glosnosc = 0; })},
        ChangeCase{"volume_enter_goes_round", {}, SettingsRow::glosnosc, {key(K::Enter)},
                   with([](Settings& s) { s.glosnosc = 0; })},
        ChangeCase{"full_screen", {}, SettingsRow::pelny_ekran, {key(K::Right)},
                   with([](Settings& s) { s.pelny_ekran = true; })},
        ChangeCase{"scale_from_the_desktops_to_1", {}, SettingsRow::skala, {key(K::Right)},
                   with([](Settings& s) { s.skala = 1; })},
        ChangeCase{"scale_stops_at_the_largest", {}, SettingsRow::skala, std::vector<MenuEvent>(5, key(K::Right)),
                   with([](Settings& s) { s.skala = 3; })},
        ChangeCase{"scale_beyond_the_screen_comes_within", with([](Settings& s) { s.skala = 9; }), SettingsRow::skala,
                   {key(K::Left)}, with([](Settings& s) { s.skala = 2; })},
        ChangeCase{"language_desktops_to_pl_to_en", {}, SettingsRow::jezyk, {key(K::Right), key(K::Right)},
                   with([](Settings& s) { s.jezyk = "en"; })},
        ChangeCase{"language_enter_goes_round", with([](Settings& s) { s.jezyk = "de"; }), SettingsRow::jezyk,
                   {key(K::Enter)}, {}},
        ChangeCase{"language_unknown_counts_as_the_desktops", with([](Settings& s) { s.jezyk = "xx"; }),
                   SettingsRow::jezyk, {key(K::Left)}, {}},
        ChangeCase{"keyboard_aim", {}, SettingsRow::celowanie_klawiatura, {key(K::Right)},
                   with([](Settings& s) { s.celowanie_klawiatura = false; })},
        ChangeCase{"aim_help_off_until_turned_on", {}, SettingsRow::pomoc_celowania, {key(K::Left)},
                   with([](Settings& s) { s.pomoc_celowania = true; })},
        ChangeCase{"click_on_the_aim_helps_name", {}, SettingsRow::efekty,
                   {click(row_point(SettingsRow::pomoc_celowania, settings_name_x))},
                   with([](Settings& s) { s.pomoc_celowania = true; })},
        ChangeCase{"click_on_the_name_steps_on", {}, SettingsRow::efekty,
                   {click(row_point(SettingsRow::glosnosc, settings_name_x))}, with([](Settings& s) { s.glosnosc = 0; })},
        ChangeCase{"click_on_the_values_left_half", {}, SettingsRow::efekty,
                   {click(row_point(SettingsRow::glosnosc, value_left_half.x))},
                   with([](Settings& s) { s.glosnosc = 90; })},
        ChangeCase{"click_on_the_values_right_half", {}, SettingsRow::efekty,
                   {click(row_point(SettingsRow::skala, value_right_half.x))}, with([](Settings& s) { s.skala = 1; })}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Up from the first row goes round to the last, and Down from the last returns to row 0.
TEST(settings_menu, up_and_down_go_round_the_rows) {
    SettingsMenu menu({}, choices);
    menu.handle(key(K::Up));
    EXPECT_EQ(menu.wybor(), settings_row_count - 1);
    menu.handle(key(K::Down));
    EXPECT_EQ(menu.wybor(), 0);
}

class settings_from_main_menu : public ::testing::Test {
protected:
    State s;
    const ProgressFile file{"1 1 "};
    FakeMenuScreen screen;

    void run() { run_menus(s, screen, {file.path()}, MenusStart::main_menu); }
};

// S opens the settings menu, and Right, Down, Right switches off effects and then music. Each
// switch is handed to the screen as its own change. The three keys given together yield one
// settings frame, whose cursor is on the music row.
TEST_F(settings_from_main_menu, s_opens_it_escape_goes_back_and_each_change_reaches_the_screen) {
    screen.press({K::S}).press({K::Right, K::Down, K::Right}).press({K::Escape}).idle(1);
    run();
    EXPECT_EQ(screen.opened, (std::vector<char>{'M', 'S', 'M'}));
    ASSERT_EQ(screen.changes.size(), 2u);
    EXPECT_FALSE(screen.changes[0].efekty);
    EXPECT_FALSE(screen.changes[1].muzyka);
    ASSERT_EQ(screen.settings_frames.size(), 1u);
    EXPECT_EQ(screen.settings_frames[0].ustawienia_wybor, static_cast<int>(SettingsRow::muzyka));
    EXPECT_EQ(screen.main_frames.size(), 1u) << "the title menu again after Escape";
}

// A click at the label's left and bottom edges opens the menu, and a click in the middle of the
// back line closes it, with no change made.
TEST_F(settings_from_main_menu, the_label_opens_it_and_the_back_line_closes_it) {
    screen.click({settings_label_left, settings_label_bottom})
        .click({(settings_row_left + settings_row_right) / 2, settings_back_y});
    run();
    EXPECT_EQ(screen.opened, (std::vector<char>{'M', 'S', 'M'}));
    EXPECT_TRUE(screen.changes.empty());
}

// kept is what the file holds, and shown adds the command line's overrides. Only the player's own
// changes may reach the file.
TEST(run_settings, the_command_lines_settings_are_never_kept) {
    const testing::TempFolder folder;
    const std::string path = (folder.path() / settings_file_name).string();
    Settings kept;
    kept.skala = 2;
    Settings shown = kept;
    shown.efekty = shown.muzyka = false;  // --mute
    shown.skala = 4;                      // --scale 4
    ASSERT_TRUE(save_settings(path, kept));
    RunSettings run(path, kept, shown);

    Settings music = run.shown();
    music.muzyka = true;  // N
    run.change(music);
    EXPECT_TRUE(run.shown().muzyka);
    EXPECT_FALSE(run.shown().efekty);
    Settings expected = kept;
    // The file still matches kept. Music was already on there, and the effects being off from
    // --mute was never written.
    EXPECT_TRUE(read_settings(path) == expected) << "music on as it was kept; the effects and the scale as kept";

    Settings effects = run.shown();
    effects.efekty = true;  // M twice
    run.change(effects);
    effects.efekty = false;
    // This leaves effects off, as shown already was, but now the player chose it, so it is saved.
    run.change(effects);
    expected.efekty = false;
    EXPECT_TRUE(read_settings(path) == expected) << "the player's own choice is kept";

    Settings volume = run.shown();
    volume.glosnosc = 40;
    run.change(volume);
    expected.glosnosc = 40;
    EXPECT_TRUE(read_settings(path) == expected);
    // The command line's scale stays on screen and is never written.
    EXPECT_EQ(run.shown().skala, 4);
}

// The first argument is the settings before a change and the second the settings after. A change
// that flips neither switch, such as volume alone, gives no sign.
TEST(switch_sign, names_the_switch_changed) {
    EXPECT_EQ(switch_sign({}, with([](Settings& s) { s.efekty = false; })), TextKey::sign_effects_off);
    EXPECT_EQ(switch_sign(with([](Settings& s) { s.muzyka = false; }), {}), TextKey::sign_music_on);
    EXPECT_EQ(switch_sign({}, with([](Settings& s) { s.glosnosc = 50; })), std::nullopt);
}

}  // namespace
}  // namespace bublarium
