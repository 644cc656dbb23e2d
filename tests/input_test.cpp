/*
 * Drives frame() with queued host events to pin down input handling. It checks which events
 * request a shot and when that shot launches, and which only reset bezczynny. It also covers how P
 * toggles pause, how fire acknowledges an ended round, and that Escape opens the main menu with
 * kontynuacja already set. Finally, a Closed event drops the events after it while the rest of the
 * frame still runs.
 */
#include <gtest/gtest.h>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

State one_ball_board() {
    State s = empty_board();
    place(s, 0, 6, kolor_green);
    return s;
}

const Event fire_events[] = {
    {EventType::MouseButtonPressed, Key::Other},
    {EventType::KeyPressed, Key::Enter},
    {EventType::KeyPressed, Key::Space},
};

// Every mouse button arrives as the same press; the host does not tell them apart.
TEST(Input, MousePressEnterAndSpaceFireTheNextShot) {
    for (const Event& fire : fire_events) {
        State s = one_ball_board();
        FakeHost host;
        host.mouse_at = {cannon_x, 100};
        // Starting bezczynny at 250 makes the event's reset to 0 visible.
        s.bezczynny = 250;
        host.events.push_back(fire);
        frame(s, host);
        EXPECT_TRUE(s.ruch);
        EXPECT_TRUE(s.kolizja) << "the request waits for the next running frame";
        EXPECT_EQ(s.bezczynny, 0);
        frame(s, host);
        EXPECT_FALSE(s.kolizja) << "launched";
        // A negative ruchy is the motion the launch gives a shot aimed at the mouse, which sits
        // above the cannon.
        EXPECT_LT(s.ruchy, 0.0f);
    }
}

TEST(Input, MouseMovementResetsIdleCountButDoesNotFire) {
    State s = one_ball_board();
    FakeHost host;
    s.bezczynny = 250;
    host.events.push_back({EventType::MouseMoved, Key::Other});
    frame(s, host);
    EXPECT_EQ(s.bezczynny, 0);
    EXPECT_FALSE(s.ruch);
}

TEST(Input, OtherKeysOnlyResetIdleCount) {
    State s = one_ball_board();
    FakeHost host;
    s.bezczynny = 250;
    host.key(Key::Other);
    // An event of type Other carrying Key::P must not toggle pause: only the key of a KeyPressed
    // event counts.
    host.events.push_back({EventType::Other, Key::P});
    frame(s, host);
    EXPECT_EQ(s.bezczynny, 0);
    EXPECT_FALSE(s.ruch);
    EXPECT_FALSE(s.pause);
    EXPECT_EQ(host.printed().str(), "");
}

TEST(Input, PauseTogglesOnEachPress) {
    State s = one_ball_board();
    FakeHost host;
    host.key(Key::P);
    host.key(Key::P);
    frame(s, host);
    EXPECT_FALSE(s.pause) << "two presses in one frame";
    host.key(Key::P);
    frame(s, host);
    EXPECT_TRUE(s.pause);
    // Read after the frame that turned pause on, so the next frame, which is paused, can be
    // compared against it.
    const int idle = s.bezczynny;
    frame(s, host);
    EXPECT_EQ(s.bezczynny, idle) << "paused frames do not count";
}

TEST(Input, NoShotIsRequestedWhilePausedOrWithoutALoadedBall) {
    struct Case {
        bool pause;
        bool loaded;
    };
    // Each case removes one condition: paused with a loaded ball, then running with
    // kula[shot_slot] cleared. Enter and a click together still request nothing.
    const Case cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        State s = one_ball_board();
        FakeHost host;
        s.pause = c.pause;
        s.kula[shot_slot] = c.loaded;
        host.key(Key::Enter);
        host.click();
        frame(s, host);
        EXPECT_FALSE(s.ruch);
    }
}

TEST(Input, FireAcknowledgesAFinishedRoundEvenWhilePaused) {
    struct Case {
        bool wygrana;
        bool przegrana;
        bool win_acknowledged;
        bool loss_acknowledged;
    };
    // A win is acknowledged before a loss when both are set.
    const Case cases[] = {
        {true, false, true, false},
        {false, true, false, true},
        {true, true, true, false},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        State s = one_ball_board();
        FakeHost host;
        // Pause stays on in every case, which is why ruch stays false even when nothing is
        // acknowledged.
        s.pause = true;
        s.koniec_gry = c.wygrana || c.przegrana;
        s.wygrana = c.wygrana;
        s.przegrana = c.przegrana;
        host.key(Key::Enter);
        frame(s, host);
        EXPECT_FALSE(s.ruch);
        EXPECT_EQ(s.wygrana_potwierdzenie, c.win_acknowledged);
        EXPECT_EQ(s.przegrana_potwierdzenie, c.loss_acknowledged);
    }
}

// Records what the main menu saw when it was opened.
class MenuWatchingHost : public FakeHost {
public:
    bool kontynuacja_seen = false;
    void main_menu(State& state) override {
        // The base call runs first, so main_menus still counts the opening; the flag is then read
        // as the menu sees the state.
        FakeHost::main_menu(state);
        kontynuacja_seen = state.kontynuacja;
    }
};

TEST(Input, EscapeOpensTheMainMenuFromARunningRound) {
    State s = one_ball_board();
    MenuWatchingHost host;
    host.key(Key::Escape);
    host.key(Key::P);
    frame(s, host);
    EXPECT_EQ(host.main_menus, 1);
    EXPECT_TRUE(host.kontynuacja_seen);
    EXPECT_TRUE(s.kontynuacja);
    EXPECT_TRUE(s.pause) << "events after the menu are still handled";
}

TEST(Input, EventsBehindACloseAreNotHandled) {
    State s = one_ball_board();
    FakeHost host;
    // Closed comes first, so the P and Escape after it must be dropped. The frame overload that
    // takes a FrameInput feeds these events in directly.
    const FrameInput input{
        {175, 0},
        {{EventType::Closed, Key::Other}, {EventType::KeyPressed, Key::P}, {EventType::KeyPressed, Key::Escape}}};
    bublarium::frame(s, host, input);
    EXPECT_FALSE(host.window_open());
    EXPECT_FALSE(s.pause);
    EXPECT_EQ(host.main_menus, 0);
    EXPECT_EQ(host.balls().front().slot, shot_slot) << "the rest of the frame still runs";
}

}  // namespace
}  // namespace bublarium::testing
