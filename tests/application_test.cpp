// The game's screens stepped one frame at a time, headless: the menus, the round in play, the close, the
// saves that go with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ground/frame_counts.hpp"
#include "ground/state.hpp"
#include "history/round_history.hpp"
#include "menu_fixture.hpp"
#include "screens/application.hpp"
#include "tests/fixture.hpp"
#include "tests/temp_folder.hpp"

namespace bublarium::testing {
namespace {

// Application's host for the tests: the round runs on a FakeHost and the menus on a
// FakeMenuScreen. show_play only counts its calls in back_in_play, and play_cues drops every cue.
class FakeAppHost final : public AppHost {
public:
    FakeHost round;
    FakeMenuScreen screen;
    int back_in_play = 0;

    Host& game() override { return round; }
    const std::string& game_title() const override { return title_; }
    MenuScreen& menus() override { return screen; }
    void show_play() override { ++back_in_play; }
    void play_cues(const FrameCues&, bool) override {}

private:
    std::string title_ = "bublarium";
};

// One frame's input with a KeyPressed event for each key, in the given order. Each event carries
// MouseButton::left and a default position, unused for keys.
AppInput keys(std::initializer_list<AppKey> pressed) {
    AppInput input;
    for (const AppKey key : pressed) input.events.push_back({AppEventType::KeyPressed, key, MouseButton::left, {}});
    return input;
}

// One frame's input holding a single Closed event, as the window's close button sends.
AppInput closed() {
    AppInput input;
    input.events.push_back({AppEventType::Closed, AppKey::Other, MouseButton::left, {}});
    return input;
}

// Each test gets a fresh TempFolder holding the progress file, the records file and the replays
// folder. folder is declared first because the members after it build their paths from it, and
// members are constructed in declaration order.
class application : public ::testing::Test {
protected:
    TempFolder folder;
    const std::string progress = (folder.path() / "liczby.txt").string();
    RoundsInPlay rounds{progress};
    RoundHistory history{(folder.path() / "rekordy.txt").string(), (folder.path() / "replays").string()};
    FakeAppHost host;
    State s = empty_board();

    // The progress file starts as "1 0 0 " with only round 1 unlocked in s, so any other text read
    // back later was written by the code under test.
    void SetUp() override {
        std::ofstream(progress) << "1 0 0 ";
        s.wybor_lvl.fill(false);
        s.wybor_lvl[1] = true;
    }
    // The whole progress file as text. A missing file reads as empty.
    std::string saved() const {
        std::ifstream file(progress);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

// The progress text a save writes once wybor_lvl[2] is set on top of wybor_lvl[1], each number
// followed by a space.
const std::string round_1_and_2 = "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";

TEST_F(application, the_close_button_ends_the_game_from_every_screen_with_the_save) {
    struct Case {
        const char* screen;
        std::vector<AppInput> before;
    };
    // Inputs that reach each screen before the close: none for the title menu, Enter for the round
    // wheel, three Downs and Enter for the legend.
    const Case cases[] = {
        {"title menu", {}},
        {"round wheel", {keys({AppKey::Enter})}},
        {"legend", {keys({AppKey::Down, AppKey::Down, AppKey::Down, AppKey::Enter})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // A fresh State and progress file per case, so one case's save cannot pass for the next.
        State game = empty_board();
        game.wybor_lvl.fill(false);
        game.wybor_lvl[1] = true;
        std::ofstream(progress) << "1 0 0 ";
        Application app(game, host, rounds, history);
        // No step on the way to the screen may end the game.
        for (const AppInput& input : c.before) EXPECT_FALSE(app.step(input).exit_status);
        // An unlock the menus have not saved yet.
        game.wybor_lvl[2] = true;
        // The close ends with status 0, and its save holds the unlock made after the last menu
        // step.
        EXPECT_EQ(app.step(closed()).exit_status, 0);
        EXPECT_EQ(saved(), round_1_and_2);
    }
}

TEST_F(application, a_second_escape_in_the_title_menu_ends_with_status_1_and_saves_nothing) {
    Application app(s, host, rounds, history);
    s.wybor_lvl[2] = true;
    // The first Escape ends nothing. The second ends with status 1.
    EXPECT_FALSE(app.step(keys({AppKey::Escape})).exit_status);
    EXPECT_EQ(app.step(keys({AppKey::Escape})).exit_status, 1);
    // The file keeps the text SetUp wrote, though wybor_lvl[2] was set before either Escape.
    EXPECT_EQ(saved(), "1 0 0 ");
}

TEST_F(application, a_win_saves_its_unlock_in_its_own_frame) {
    s.kontynuacja = true;
    Application app(s, host, rounds, history);
    // "Graj" goes back to the round, here an empty board, which the next frame wins.
    EXPECT_FALSE(app.step(keys({AppKey::Enter})).exit_status);
    EXPECT_FALSE(app.in_menus());
    // The next frame plays the round. With no ball left it is won, and the save must already hold
    // the unlock when this step returns.
    EXPECT_FALSE(app.step({}).exit_status);
    ASSERT_TRUE(s.wygrana);
    EXPECT_EQ(saved(), round_1_and_2);
}

TEST_F(application, escape_in_play_stops_the_frame_until_the_title_menu_closes) {
    s.kontynuacja = true;
    Application app(s, host, rounds, history);
    app.step(keys({AppKey::Enter}));
    ASSERT_FALSE(app.in_menus());
    // Escape then P in one frame: P waits for the menu to close, then the frame goes on with it.
    const AppStep stopped = app.step(keys({AppKey::Escape, AppKey::P}));
    // The frame that opens the title menu draws nothing and does not apply the P pressed with the
    // Escape.
    EXPECT_FALSE(stopped.drawn);
    EXPECT_TRUE(app.in_menus());
    EXPECT_FALSE(s.pause);
    // The menu shows frames of its own meanwhile.
    EXPECT_TRUE(app.step({}).drawn);
    EXPECT_TRUE(app.in_menus());
    EXPECT_FALSE(s.pause);
    app.step(keys({AppKey::Enter}));
    EXPECT_FALSE(app.in_menus());
    // The P held since the Escape frame is applied once Enter closes the menu and play resumes.
    EXPECT_TRUE(s.pause);
    EXPECT_FALSE(s.kontynuacja);
    // show_play ran twice: once for the first Enter into the round and once for this one.
    EXPECT_EQ(host.back_in_play, 2);
}

TEST_F(application, a_round_after_a_pause_on_the_end_screen_starts_unpaused_with_its_own_numbers) {
    s.kontynuacja = true;
    Application app(s, host, rounds, history);
    app.step(keys({AppKey::Enter}));
    // A lost round waited out, its numbers on the HUD, paused on "Koniec Gry" and acknowledged.
    s.koniec_gry = true;
    s.przegrana = true;
    // One past loss_wait, so the lost round's wait is over.
    s.bezczynny_przegrana = loss_wait + 1;
    s.score = s.hud_score = 750;
    s.hud_kul_do_opadania = 1;
    // P pauses on the end screen, and Enter in the same frame acknowledges it.
    app.step(keys({AppKey::P, AppKey::Enter}));
    ASSERT_TRUE(s.pause);
    app.step({});
    ASSERT_TRUE(app.on_wheel());
    app.step({});
    // Enter on the wheel starts a round, which must come up unpaused, off the end screen and with
    // its HUD numbers reset.
    app.step(keys({AppKey::Enter}));
    ASSERT_FALSE(app.in_menus());
    EXPECT_FALSE(s.pause);
    EXPECT_FALSE(s.koniec_gry);
    EXPECT_EQ(s.hud_score, 0);
    EXPECT_EQ(s.hud_kul_do_opadania, s.kul_do_opadania);
}

}  // namespace
}  // namespace bublarium::testing
