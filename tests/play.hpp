// Driving whole frames on hand-placed boards: aim, fire, wait for the board to settle.
#pragma once

#include <initializer_list>

#include "board/grid.hpp"
#include "game/frame.hpp"
#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {

struct Ball {
    int row;
    int column;
    int kolor;
    int specjal = specjal_plain;
};

// An empty board with these balls in their own cells.
inline State board(std::initializer_list<Ball> balls) {
    State s = empty_board();
    for (const Ball& b : balls) {
        place(s, b.row, b.column, b.kolor, b.specjal);
    }
    return s;
}

// A ball in the cell (row, column) but held in another slot, as balls landed during a round are.
inline void place_in_slot(State& s, int slot, int row, int column, int kolor, int specjal = specjal_plain) {
    const CellCentre centre = cell_centre(row, column, s.r[1]);
    s.x[slot] = centre.x;
    s.y[slot] = centre.y;
    s.kolor[slot] = kolor;
    s.specjal[slot] = specjal;
}

inline void run(State& s, FakeHost& host, int frames) {
    for (int n = 0; n < frames; ++n) {
        frame(s, host);
    }
}

// The loaded ball and the queue behind it, in firing order.
inline void load(State& s, std::initializer_list<int> colours) {
    int slot = s.k;
    for (int colour : colours) {
        s.kolor[slot++] = colour;
    }
    s.kolor[shot_slot] = s.kolor[s.k];
}

// Aims at the window point (mouse_x, mouse_y), clicks, and runs until that shot has ended.
// Returns the frames run; the click is taken in the first of them and the shot launches in the second.
inline int shoot(State& s, FakeHost& host, int mouse_x, int mouse_y, int limit = 600) {
    host.mouse_at = {mouse_x, mouse_y};
    host.click();
    frame(s, host);
    frame(s, host);
    int frames = 2;
    while (!s.kolizja && frames < limit) {
        frame(s, host);
        ++frames;
    }
    return frames;
}

inline bool board_moving(const State& s) {
    if (s.animacja || s.belka_y < static_cast<float>(s.poz_belki)) {
        return true;
    }
    for (int i = 1; i < s.k; ++i) {
        if (s.laczenie[i] == laczenie_falling || s.laczenie[i] == laczenie_sinking ||
            s.parowanie[i] == parowanie_doomed || s.parowanie[i] == parowanie_popping) {
            return true;
        }
    }
    return false;
}

// Runs until no ball pops, sinks or falls and the ceiling is at rest; returns the frames run.
inline int settle(State& s, FakeHost& host, int limit = 5000) {
    int frames = 0;
    while (board_moving(s) && frames < limit) {
        frame(s, host);
        ++frames;
    }
    return frames;
}

// Whether the ball lies in the cell (row, column), with the ceiling lowered by `lowered` pixels.
inline bool at_cell(const State& s, int slot, int row, int column, int lowered = 0) {
    const CellCentre centre = cell_centre(row, column, s.r[1]);
    const float dx = s.x[slot] - centre.x;
    const float dy = s.y[slot] - (centre.y + static_cast<float>(lowered));
    return dx * dx + dy * dy < 0.01f;
}

inline bool hanging(const State& s, int slot) { return s.laczenie[slot] == laczenie_hanging && s.x[slot] > board_left; }

// The ball is gone from the board: popped or fallen out, hidden and parked left of the field.
inline bool gone(const State& s, int slot) {
    return !s.kula[slot] && s.x[slot] == parked_x &&
           (s.parowanie[slot] == parowanie_popped || s.laczenie[slot] == laczenie_retired);
}

}  // namespace bublarium::testing
