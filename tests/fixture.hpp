// Hand-placed boards and a host without a window, for tests of single rules.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/grid.hpp"
#include "game/ball_look.hpp"
#include "game/frame.hpp"
#include "game/frame_input.hpp"
#include "game/host.hpp"
#include "game/reset.hpp"
#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium::testing {

// Also the player: the mouse and the events set up for the next frame.
class FakeHost : public Host {
public:
    MousePosition mouse_at{cannon_x, 0};
    std::vector<Event> events;
    std::vector<std::string> titles;
    std::ostringstream out;
    std::vector<BallShape> drawn;
    int main_menus = 0;
    int round_menus = 0;
    bool open = true;

    // The next frame's input; the mouse stays where it is, the events are used up.
    FrameInput take_input() { return {mouse_at, std::exchange(events, {})}; }

    void close_window() override { open = false; }
    bool window_open() const override { return open; }
    void set_title(const std::string& title) override { titles.push_back(title); }
    std::ostream& console() override { return out; }
    void main_menu(State&) override { ++main_menus; }
    void round_menu(State&) override { ++round_menus; }
    void draw_scene(const State&) override { drawn.clear(); }
    bool shows_balls() const override { return true; }
    void draw_ball(const BallShape& shape) override { drawn.push_back(shape); }
    void present() override {}

    void key(Key k) { events.push_back({EventType::KeyPressed, k}); }

    // What slot `slot` was drawn with in the latest frame, if it was drawn.
    std::optional<BallShape> drawn_slot(int slot) const {
        for (const BallShape& shape : drawn) {
            if (shape.slot == slot) {
                return shape;
            }
        }
        return std::nullopt;
    }
    void click() { events.push_back({EventType::MouseButtonPressed, Key::Other}); }
};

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
