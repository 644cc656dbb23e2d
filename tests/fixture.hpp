// Hand-placed boards and a host without a window, for tests of single rules.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/grid.hpp"
#include "game/ball_look.hpp"
#include "game/frame.hpp"
#include "game/frame_input.hpp"
#include "game/reset.hpp"
#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "kit/bot.hpp"
#include "kit/showing_host.hpp"

namespace bublarium::testing {

// The kit's host that keeps the shown balls, counting the menus and keeping every title; also the
// player: the mouse and the events set up for the next frame.
class FakeHost : public kit::ShowingHost {
public:
    MousePosition mouse_at{cannon_x, 0};
    std::vector<Event> events;
    std::vector<std::string> titles;
    int main_menus = 0;
    int round_menus = 0;

    // The next frame's input; the mouse stays where it is, the events are used up.
    FrameInput take_input() { return {mouse_at, std::exchange(events, {})}; }

    void set_title(const std::string& title) override {
        titles.push_back(title);
        ShowingHost::set_title(title);
    }
    void main_menu(State&) override { ++main_menus; }
    void round_menu(State&) override { ++round_menus; }

    void key(Key k) { events.push_back({EventType::KeyPressed, k}); }
    void click() { events.push_back({EventType::MouseButtonPressed, Key::Other}); }
    // What a player decided for the next frame, after the events already set up.
    void play(const FrameInput& input) {
        mouse_at = input.mouse;
        events.insert(events.end(), input.events.begin(), input.events.end());
    }

    // What slot `slot` was drawn with in the latest frame, if it was drawn.
    std::optional<BallShape> drawn_slot(int slot) const {
        for (const BallShape& shape : balls()) {
            if (shape.slot == slot) {
                return shape;
            }
        }
        return std::nullopt;
    }
};

// The tests' random player: the kit's bot in its random-script mode, pausing and dumping the marks now and
// then, from a generator of its own, so that a change to the player never changes the boards the rounds build.
inline kit::Bot random_player(unsigned int seed) { return kit::Bot(kit::Strength::Wild, seed, {true, true, false}); }

// One frame with the input set up on the host.
inline void frame(State& s, FakeHost& host, const BoardScans& scans = neighbour_scans()) {
    bublarium::frame(s, host, host.take_input(), scans);
}

// A reset state with an empty board (every slot parked), the cannon placed, round 1 selected.
inline State empty_board() {
    State s;
    place_cannon(s, window_size);
    reset(s);
    s.pierwszy = false;
    s.wyj_e = 1;
    s.liczba_kolorow = 5;
    for (int i = 1; i <= shot_slot; ++i) {
        s.kolor[i] = kolor_green;
    }
    return s;
}

// Places a ball in the cell (row, column) with a colour and kind; returns its slot.
inline int place(State& s, int row, int column, int kolor, int specjal = specjal_plain) {
    const int slot = cell_slot(row, column);
    const CellCentre centre = cell_centre(row, column, s.r[1]);
    s.x[slot] = centre.x;
    s.y[slot] = centre.y;
    s.kolor[slot] = kolor;
    s.specjal[slot] = specjal;
    return slot;
}

}  // namespace bublarium::testing
