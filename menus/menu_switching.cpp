#include "menus/menu_switching.hpp"

#include "menus/main_menu.hpp"
#include "menus/round_menu.hpp"
#include "menus/wheel.hpp"

namespace bublarium {
namespace {

enum class Next { main_menu, round_menu, caller };

// Each switch between the menus would nest one call deeper; this loop runs the menus one after
// another instead. Only a round menu left with Escape has work after its main menu returns
// (the tail of its frame), the same work each time, so counting those tails keeps the order exact.
void switch_menus(State& s, MenuScreen& screen, const RoundsInPlay& rounds, Next next) {
    int pending_tails = 0;
    while (next != Next::caller) {
        if (next == Next::main_menu) {
            switch (run_main_menu(s, screen, rounds)) {
                case MainMenuEnd::closed: next = Next::caller; break;
                case MainMenuEnd::round_menu: next = Next::round_menu; break;
                case MainMenuEnd::process_end: return;
            }
        } else if (run_round_menu(s, screen, rounds) == RoundMenuEnd::main_menu) {
            ++pending_tails;
            next = Next::main_menu;
        } else {
            next = Next::caller;
        }
    }
    for (; pending_tails > 0; --pending_tails) {
        round_menu_tail(s);
    }
    keep_selection(s);
}

}  // namespace

void menu_glowne(State& s, MenuScreen& screen, const RoundsInPlay& rounds) {
    switch_menus(s, screen, rounds, Next::main_menu);
}

void menu(State& s, MenuScreen& screen, const RoundsInPlay& rounds) {
    switch_menus(s, screen, rounds, Next::round_menu);
}

}  // namespace bublarium
