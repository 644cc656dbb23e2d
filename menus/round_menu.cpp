#include "menus/round_menu.hpp"

#include <algorithm>

#include "game/start_round.hpp"
#include "ground/state.hpp"
#include "menus/menu_pointer.hpp"
#include "menus/progress_file.hpp"
#include "menus/wheel.hpp"

namespace bublarium {
namespace {

// `wyj_e` is one past the last round after that was won, until the wheel selects again: no round to
// start. A round kept selected by a wheel left while it turned is not at the top until the wheel comes
// to rest.
bool startable(const State& s, int count) {
    return s.wyj_e >= 1 && s.wyj_e <= count && s.wybor_lvl[s.wyj_e] && s.lvl[s.wyj_e] && wheel_at_rest(s);
}

// Enter on a locked round at the top of a wheel at rest shakes it: it cannot start.
void shake_if_locked(const State& s, Wheel& wheel) {
    if (s.wyj_e >= 1 && s.wyj_e <= round_count && s.lvl[s.wyj_e] && !s.wybor_lvl[s.wyj_e] && wheel_at_rest(s)) {
        shake(wheel, s.wyj_e);
    }
}

// A click on the round at the top starts it, on another unlocked round turns the wheel to it; a
// locked round shakes wherever it stands. True when a round starts.
bool click(State& s, Wheel& wheel, FieldPoint at, int count) {
    const int round = circle_at(wheel, at);
    if (round == 0) {
        return false;
    }
    if (!s.wybor_lvl[round]) {
        shake(wheel, round);
        return false;
    }
    if (wheel.circles[round - 1].top && startable(s, count)) {
        choose_round(s, round);
        return true;
    }
    s.menu_rotacja = rotation_to(s, round, count);
    return false;
}

void finish_wheel_frame(State& s, Wheel& wheel) {
    animate_wheel(s);
    select_round(s, wheel);
    shake_step(wheel);
}

}  // namespace

RoundMenu::RoundMenu(State& s, const RoundsInPlay& rounds) : s_(s), rounds_(rounds) {
    wheel_.shown = rounds_.count;
    if (rounds_.count <= named_on_wheel_most) wheel_.names = rounds_.names;
    start_wheel(s_, rounds_.count);
    save_progress(rounds_, s_.wybor_lvl);
}

std::optional<RoundMenuEnd> RoundMenu::handle(const MenuEvent& event) {
    if (event.type == MenuEventType::Clicked && click(s_, wheel_, event.point, rounds_.count)) {
        return RoundMenuEnd::left;
    }
    if (event.type != MenuEventType::KeyPressed) {
        return std::nullopt;
    }
    switch (event.key) {
        case MenuKey::F: std::fill(s_.wybor_lvl.begin() + 1, s_.wybor_lvl.end(), true); break;
        case MenuKey::Escape: return RoundMenuEnd::main_menu;
        case MenuKey::Enter:
            if (startable(s_, rounds_.count)) {
                choose_round(s_, s_.wyj_e);
                return RoundMenuEnd::left;
            }
            shake_if_locked(s_, wheel_);
            break;
        case MenuKey::Right: turn_right(s_); break;
        case MenuKey::Left: turn_left(s_); break;
        default: break;
    }
    return std::nullopt;
}

void RoundMenu::finish_frame() {
    finish_wheel_frame(s_, wheel_);
    const auto index = static_cast<std::size_t>(wheel_.round - 1);
    wheel_.name = index < rounds_.names.size() ? rounds_.names[index] : std::string();
}

void round_menu_tail(State& s, int count) {
    Wheel unseen;
    unseen.shown = count;
    finish_wheel_frame(s, unseen);
}

}  // namespace bublarium
