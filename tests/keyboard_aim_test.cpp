/*
 * Checks how key, stick and pad input become the mouse point that the rules see.
 * KeyboardAim::steer keeps an aim angle that presses and held keys turn, clamps it between
 * lowest_aim_right and lowest_aim_left, and rewrites the frame's mouse to aim_arc_point of that
 * angle. A mouse move hands control back, and menus or switch_on(false) pass input through.
 * PadKeys turns pad buttons into key press and release events, stick_turn gives the stick's turn,
 * and AimInput puts a PadReader in front of the keyboard aim.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/frame.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "screens/aim_input.hpp"
#include "screens/keyboard_aim.hpp"
#include "screens/pad_keys.hpp"
#include "shooting/aiming.hpp"

namespace bublarium::testing {
namespace {

constexpr FieldPoint straight_up{cannon_x, 100};
// Just under 90: the rules never aim quite straight up.
const double up = aim_angle_at(straight_up);

AppEvent key_event(AppEventType type, AppKey key, bool shift = false) {
    AppEvent event;
    event.type = type;
    event.key = key;
    event.shift = shift;
    return event;
}

// All the keys land in one frame's input and share one shift flag. The mouse stays at straight_up,
// so any change in the returned mouse comes from the aim.
AppInput pressed(std::vector<AppKey> keys, bool shift = false) {
    AppInput input{straight_up, {}};
    for (const AppKey key : keys) input.events.push_back(key_event(AppEventType::KeyPressed, key, shift));
    return input;
}

AppInput released(AppKey key) { return {straight_up, {key_event(AppEventType::KeyReleased, key)}}; }

AppInput quiet() { return {straight_up, {}}; }

// The angle the rules give the cannon for the frame's mouse.
double rules_angle(FieldPoint mouse) {
    State s;
    place_cannon(s, window_size);
    return aim_angle(s, mouse.x, mouse.y);
}

TEST(KeyboardAim, TheArcPointAimsTheRulesAtItsAngleWithinAPixel) {
    // Sweeps the whole aim range in quarter degrees, with 0.35 of a degree as the tolerance. Each
    // arc point must lie within the window's width and not above its top.
    for (double angle = lowest_aim_right; angle <= lowest_aim_left; angle += 0.25) {
        const FieldPoint point = aim_arc_point(angle);
        EXPECT_NEAR(rules_angle(point), angle, 0.35) << angle;
        EXPECT_NEAR(aim_angle_at(point), angle, 0.35) << angle;
        EXPECT_GE(point.x, 0);
        EXPECT_LT(point.x, window_size);
        EXPECT_GE(point.y, 0);
    }
}

TEST(KeyboardAim, AngleAtAPointStaysWithinTheAimsLimits) {
    // Points below the cannon clamp to the lowest aims: lowest_aim_right on its right and
    // lowest_aim_left on its left. A point 100 right and 100 up gives 45, so the angle grows from
    // the right-hand side round to the left.
    EXPECT_DOUBLE_EQ(aim_angle_at({cannon_x + 50, cannon_y + 10}), lowest_aim_right);
    EXPECT_DOUBLE_EQ(aim_angle_at({cannon_x - 50, cannon_y + 10}), lowest_aim_left);
    EXPECT_NEAR(aim_angle_at({cannon_x + 100, cannon_y - 100}), 45, 1e-4);
}

struct TurnCase {
    const char* name;
    std::vector<AppInput> frames;
    double angle;
};

TEST(KeyboardAim, KeysTurnTheCannonFromWhereTheMouseLeftIt) {
    const int hold = hold_before_turning;
    // A press followed by hold + 4 quiet frames is expected to give the press's aim_step plus
    // exactly five held_turn steps, which fixes when the held turn begins.
    std::vector<AppInput> held_left{pressed({AppKey::Left})};
    for (int i = 0; i < hold + 4; ++i) held_left.push_back(quiet());
    std::vector<AppInput> held_fine{pressed({AppKey::Shift, AppKey::Right})};
    for (int i = 0; i < hold + 4; ++i) held_fine.push_back(quiet());
    // Releasing after the same hold adds no further turn, so let_go expects the held_left angle.
    std::vector<AppInput> let_go = held_left;
    let_go.push_back(released(AppKey::Left));
    let_go.push_back(quiet());
    // Left raises the angle and Right lowers it. Shift, held as a key or given as the event's
    // shift flag, switches to the fine steps until Shift is released. A repeated KeyPressed of a
    // key already down does not step again, and Left with Right together cancel out.
    const TurnCase cases[] = {
        {"Left", {pressed({AppKey::Left})}, up + aim_step},
        {"Right twice", {pressed({AppKey::Right}), released(AppKey::Right), pressed({AppKey::Right})}, up - 2 * aim_step},
        {"Left with Shift", {pressed({AppKey::Left}, true)}, up + fine_aim_step},
        {"Shift held, then Right", {pressed({AppKey::Shift}), pressed({AppKey::Right})}, up - fine_aim_step},
        {"Shift let go", {pressed({AppKey::Shift}), released(AppKey::Shift), pressed({AppKey::Right})}, up - aim_step},
        {"a repeat of a held key", {pressed({AppKey::Left}), pressed({AppKey::Left}), pressed({AppKey::Left})},
         up + aim_step},
        {"Left held", held_left, up + aim_step + 5 * held_turn},
        {"Right held with Shift", held_fine, up - fine_aim_step - 5 * fine_held_turn},
        {"Left let go", let_go, up + aim_step + 5 * held_turn},
        {"Left and Right", {pressed({AppKey::Left, AppKey::Right})}, up},
    };
    for (const TurnCase& c : cases) {
        KeyboardAim aim;
        AppInput seen;
        for (const AppInput& frame : c.frames) seen = aim.steer(frame, true);
        EXPECT_TRUE(aim.aiming()) << c.name;
        EXPECT_NEAR(aim.angle(), c.angle, 1e-9) << c.name;
        EXPECT_EQ(seen.mouse.x, aim_arc_point(c.angle).x) << c.name;
        EXPECT_EQ(seen.mouse.y, aim_arc_point(c.angle).y) << c.name;
    }
}

TEST(KeyboardAim, TheTurnStopsAtTheAimsLimits) {
    KeyboardAim aim;
    aim.steer(pressed({AppKey::Left}), true);
    // 200 quiet frames are enough to carry the held turn to each limit, where the angle is clamped
    // exactly.
    for (int i = 0; i < 200; ++i) aim.steer(quiet(), true);
    EXPECT_DOUBLE_EQ(aim.angle(), lowest_aim_left);
    aim.steer(released(AppKey::Left), true);
    aim.steer(pressed({AppKey::Right}), true);
    for (int i = 0; i < 200; ++i) aim.steer(quiet(), true);
    EXPECT_DOUBLE_EQ(aim.angle(), lowest_aim_right);
}

TEST(KeyboardAim, UpFiresAsAMousePressOnTheArcAndSpaceAndEnterStayKeys) {
    KeyboardAim aim;
    const AppInput seen = aim.steer(pressed({AppKey::Left, AppKey::Up, AppKey::Space, AppKey::Enter}), true);
    // Four keys come back as five events. The Up key stays at index 1, and a left MousePressed at
    // the aimed mouse point is inserted right after it. Space and Enter pass through as keys.
    ASSERT_EQ(seen.events.size(), 5u);
    EXPECT_EQ(seen.events[2].type, AppEventType::MousePressed);
    EXPECT_EQ(seen.events[2].button, MouseButton::left);
    EXPECT_EQ(seen.events[2].point.x, seen.mouse.x);
    EXPECT_EQ(seen.events[2].point.y, seen.mouse.y);
    EXPECT_EQ(seen.events[3].key, AppKey::Space);
    EXPECT_EQ(seen.events[4].key, AppKey::Enter);
    // Up while the mouse aims fires where the mouse is.
    KeyboardAim mouse_aim;
    // With no key turning, the aim still belongs to the mouse, so Up's press is placed at the
    // unchanged mouse point.
    const AppInput fired = mouse_aim.steer(pressed({AppKey::Up}), true);
    ASSERT_EQ(fired.events.size(), 2u);
    EXPECT_EQ(fired.events[1].type, AppEventType::MousePressed);
    EXPECT_EQ(fired.mouse.x, straight_up.x);
    EXPECT_EQ(fired.mouse.y, straight_up.y);
}

TEST(KeyboardAim, TheMouseTakesOverAsItMoves) {
    KeyboardAim aim;
    aim.steer(pressed({AppKey::Left}), true);
    AppInput moved{{40, 60}, {}};
    AppEvent move;
    move.type = AppEventType::MouseMoved;
    moved.events.push_back(move);
    // A MouseMoved event hands the aim back: the real mouse comes through and aiming() turns
    // false.
    EXPECT_EQ(aim.steer(moved, true).mouse.x, 40);
    EXPECT_FALSE(aim.aiming());
    aim.steer(released(AppKey::Left), true);
    // The next press turns from where the mouse left the cannon.
    aim.steer({{40, 60}, {key_event(AppEventType::KeyPressed, AppKey::Right)}}, true);
    // Right then steps from the angle of the mouse point, not from the key angle reached before.
    EXPECT_NEAR(aim.angle(), aim_angle_at({40, 60}) - aim_step, 1e-9);
}

TEST(KeyboardAim, MenusAndAnAimSwitchedOffSeeTheInputUntouched) {
    KeyboardAim in_menu;
    // With false, the input passes through untouched, yet the press of Left is still recorded as
    // held.
    const AppInput menu_seen = in_menu.steer(pressed({AppKey::Left, AppKey::Up}), false);
    EXPECT_EQ(menu_seen.events.size(), 2u);
    EXPECT_EQ(menu_seen.mouse.x, straight_up.x);
    EXPECT_FALSE(in_menu.aiming());
    // A key held as a menu closes turns the cannon once the hold is long.
    for (int i = 0; i <= hold_before_turning; ++i) in_menu.steer(quiet(), true);
    // The press happened in the menu, so the angle has no aim_step, only the single held_turn from
    // the hold_before_turning + 1 quiet frames.
    EXPECT_NEAR(in_menu.angle(), up + held_turn, 1e-9);

    KeyboardAim off;
    off.steer(pressed({AppKey::Left}), true);
    off.switch_on(false);
    const AppInput off_seen = off.steer(pressed({AppKey::Up, AppKey::Right}), true);
    EXPECT_EQ(off_seen.events.size(), 2u);
    EXPECT_EQ(off_seen.mouse.x, straight_up.x);
    EXPECT_FALSE(off.aiming());
}

TEST(PadKeys, TheStickTurnsOnlyPastItsDeadZone) {
    const struct {
        double lean;
        double turn;
    } cases[] = {{0, 0}, {0.2, 0}, {-0.24, 0}, {0.25, 0}, {0.625, 0.5}, {-1, -1}, {1.3, 1}};
    // A lean of up to 0.25 either way gives no turn. A lean of 0.625 gives 0.5, halfway from 0.25
    // to full lean, and 1.3 is clamped to 1.
    for (const auto& c : cases) {
        PadState pad;
        pad.stick_x = c.lean;
        EXPECT_DOUBLE_EQ(stick_turn(pad), c.turn) << c.lean;
    }
}

TEST(PadKeys, ButtonsArePressedAndReleasedAsTheirKeys) {
    const struct {
        bool PadState::*button;
        AppKey key;
    } cases[] = {{&PadState::left, AppKey::Left}, {&PadState::right, AppKey::Right}, {&PadState::up, AppKey::Up},
                 {&PadState::down, AppKey::Down}, {&PadState::a, AppKey::Enter},     {&PadState::b, AppKey::Escape},
                 {&PadState::start, AppKey::P}};
    // Each button gives one KeyPressed when it goes down, nothing while it is held, and one
    // KeyReleased when it goes up. The a button maps to Enter, b to Escape and start to P.
    for (const auto& c : cases) {
        PadKeys keys;
        PadState pad;
        pad.*c.button = true;
        std::vector<AppEvent> events;
        keys.add_events(pad, events);
        keys.add_events(pad, events);  // held: nothing more
        pad.*c.button = false;
        keys.add_events(pad, events);
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].type, AppEventType::KeyPressed);
        EXPECT_EQ(events[0].key, c.key);
        EXPECT_EQ(events[1].type, AppEventType::KeyReleased);
        EXPECT_EQ(events[1].key, c.key);
    }
}

class FakePad final : public PadReader {
public:
    PadState state;
    PadState read() override { return state; }
};

TEST(AimInput, ThePadAimsFiresAndDrivesTheMenus) {
    FakePad pad;
    AimInput input(pad);
    pad.state.stick_x = -1;
    input.steer(quiet(), true);
    // A full left lean turns by held_turn in each of the two frames, with no hold delay first.
    const AppInput turned = input.steer(quiet(), true);
    EXPECT_EQ(turned.mouse.x, aim_arc_point(up + 2 * held_turn).x);
    EXPECT_EQ(turned.mouse.y, aim_arc_point(up + 2 * held_turn).y);
    pad.state = {};
    pad.state.a = true;
    const AppInput fired = input.steer(quiet(), true);
    // Pressing a gives an Enter key event, which game_input maps to the game's Key::Enter.
    ASSERT_EQ(fired.events.size(), 1u);
    EXPECT_EQ(fired.events[0].key, AppKey::Enter);
    EXPECT_EQ(game_input(fired).events[0].key, Key::Enter);
    pad.state = {};
    pad.state.down = true;
    // Clearing the state releases a while the d-pad down is pressed; in a menu both reach
    // menu_events.
    const AppInput in_menu = input.steer(quiet(), false);
    const std::vector<MenuEvent> menu = menu_events(in_menu);
    EXPECT_EQ(menu.size(), 2u);  // A let go, the d-pad down
    EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [](const MenuEvent& e) { return e.key == MenuKey::Down; }));
    input.switch_keyboard_aim(false);
    EXPECT_FALSE(input.keyboard_aim());
}

// The pointer shows the frame's mouse point while the keys or the stick aim, and goes with the mouse's move.
TEST(KeyboardAim, ThePointerStandsWhereTheKeysAim) {
    KeyboardAim aim;
    EXPECT_FALSE(aim.pointer()) << "the mouse aims until a key does";
    const AppInput seen = aim.steer(pressed({AppKey::Left}), true);
    ASSERT_TRUE(aim.pointer());
    EXPECT_EQ(aim.pointer()->x, seen.mouse.x);
    EXPECT_EQ(aim.pointer()->y, seen.mouse.y);
    AppEvent move;
    move.type = AppEventType::MouseMoved;
    aim.steer({{40, 60}, {move}}, true);
    EXPECT_FALSE(aim.pointer());

    FakePad pad;
    AimInput input(pad);
    // The stick aims as the keys do, so AimInput shows a pointer at the mouse it produced;
    // switching keyboard aim off clears it.
    pad.state.stick_x = 1;
    const AppInput turned = input.steer(quiet(), true);
    ASSERT_TRUE(input.pointer());
    EXPECT_EQ(input.pointer()->x, turned.mouse.x);
    EXPECT_EQ(input.pointer()->y, turned.mouse.y);
    input.switch_keyboard_aim(false);
    EXPECT_FALSE(input.pointer());
}

}  // namespace
}  // namespace bublarium::testing
