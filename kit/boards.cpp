#include "kit/boards.hpp"

#include <algorithm>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

#include "board/grid.hpp"
#include "game/frame.hpp"
#include "game/reset.hpp"
#include "ground/codes.hpp"
#include "ground/constants.hpp"
#include "ground/distance.hpp"
#include "ground/geometry.hpp"
#include "kit/headless_host.hpp"
#include "kit/play_round.hpp"
#include "shooting/shot_velocity.hpp"

namespace bublarium::kit {
namespace {

constexpr int loaded_slot = last_loaded_slot;
constexpr int landed_balls = 100;
// How far a ball landed off its cell's centre may lie, in pixels either way.
constexpr float off_cell_reach = 3;
constexpr int cells = 138;
// The shot rises into the bottom row at this cell; the cell left of it gets the same colour.
constexpr int touched_row = 11;
constexpr int touched_column = 6;

using Colours = int (*)(std::mt19937&);

int any_colour(std::mt19937& random) { return std::uniform_int_distribution<int>(kolor_green, kolor_cyan)(random); }

// Most balls are green.
int mostly_green(std::mt19937& random) {
    return random() % 8 != 0 ? kolor_green : std::uniform_int_distribution<int>(kolor_yellow, kolor_cyan)(random);
}

State running_round() {
    State s;
    place_cannon(s, window_size);
    reset(s);
    s.pierwszy = false;
    s.wyj_e = 2;
    s.liczba_kolorow = 5;
    return s;
}

void hang_every_cell(State& s, std::mt19937& random, Colours colour) {
    for (int row = 0; row < grid_rows; ++row) {
        for (int column = 1; column <= row_cells(row); ++column) {
            const int slot = cell_slot(row, column);
            const CellCentre centre = cell_centre(row, column, s.r[1]);
            s.x[slot] = centre.x;
            s.y[slot] = centre.y;
            s.kolor[slot] = colour(random);
        }
    }
}

// The slots after the cells: a hundred landed balls on random cells, now and then a few pixels off,
// and the others popped or retired, each in its own parked place.
void fill_later_slots(State& s, std::mt19937& random, Colours colour) {
    std::vector<int> later(loaded_slot - 1 - cells);
    std::iota(later.begin(), later.end(), cells + 1);
    std::shuffle(later.begin(), later.end(), random);
    for (std::size_t n = 0; n < later.size(); ++n) {
        const int slot = later[n];
        if (n < landed_balls) {
            land_on_random_cell(s, slot, random);
            s.kolor[slot] = colour(random);
        } else if (random() % 3 != 0) {
            s.x[slot] = parked_x;
            s.y[slot] = popped_y;
            s.kula[slot] = false;
            s.parowanie[slot] = parowanie_popped;
            s.laczenie[slot] = laczenie_unreached;
            s.kolor[slot] = colour(random);
        } else {
            s.x[slot] = parked_x;
            s.y[slot] = off_field_y;
            s.laczenie[slot] = laczenie_retired;
            s.kolor[slot] = colour(random);
        }
    }
}

// Touching balls of one colour are paired, as the builder and the landings leave them.
void pair_touching(State& s) {
    const float reach = static_cast<float>(2 * s.r[1] + 7);
    for (int i = 1; i < s.k; ++i) {
        for (int j = i + 1; j < s.k; ++j) {
            if (slot_distance(s, i, j) <= reach && s.x[i] > left_wall_x && s.kolor[i] == s.kolor[j]) {
                s.parowanie[i] = parowanie_paired;
                s.parowanie[j] = parowanie_paired;
            }
        }
    }
}

// The shot rises 22 pixels below the touched ball and 2 to its left: after the next step it is
// 16 pixels away and lands in the row below, beside the touched ball and its left neighbour.
void rising_shot(State& s, std::mt19937& random) {
    const int touched = cell_slot(touched_row, touched_column);
    s.kolor[cell_slot(touched_row, touched_column - 1)] = s.kolor[touched];
    s.kolor[shot_slot] = s.kolor[touched];
    s.kolor[loaded_slot] = s.kolor[touched];
    s.kolor[loaded_slot + 1] = any_colour(random);
    s.x[loaded_slot] = s.x[loaded_slot + 1] = next_ball_x;
    s.y[loaded_slot] = s.y[loaded_slot + 1] = cannon_y;
    s.stan = 90;
    const Step step = shot_step(s.stan, s.s);
    s.ruchx = step.x;
    s.ruchy = step.y;
    s.x[shot_slot] = s.x[touched] - 2;
    s.y[shot_slot] = s.y[touched] + 22;
    s.ruch = true;
    s.kolizja = false;
    s.kul_do_opadania = 3;
}

State late_board(unsigned seed, Colours colour) {
    std::mt19937 random(seed);
    State s = running_round();
    s.k = loaded_slot;
    hang_every_cell(s, random, colour);
    fill_later_slots(s, random, colour);
    rising_shot(s, random);
    pair_touching(s);
    for (int i = 1; i < s.k; ++i) {
        s.points += s.laczenie[i] == laczenie_hanging && s.x[i] > board_left ? 1 : 0;
    }
    return s;
}

}  // namespace

void land_on_random_cell(State& s, int slot, std::mt19937& random) {
    std::uniform_int_distribution<int> row(0, grid_rows - 1);
    std::uniform_real_distribution<float> nudge(-off_cell_reach, off_cell_reach);
    const int r = row(random);
    const int column = 1 + static_cast<int>(random() % row_cells(r));
    const CellCentre centre = cell_centre(r, column, s.r[1]);
    const bool off_cell = random() % 4 == 0;
    s.x[slot] = centre.x + (off_cell ? nudge(random) : 0);
    s.y[slot] = centre.y + (off_cell ? nudge(random) : 0);
}

const State& full_board() {
    static const State board = late_board(498, any_colour);
    return board;
}

const State& flood_board() {
    static const State board = late_board(499, mostly_green);
    return board;
}

std::vector<ScriptInput> idle_script() {
    ScriptInput mouse;
    mouse.mouse = MousePosition{window_size, cannon_y};
    mouse.event = Event{EventType::MouseMoved};
    return {mouse};
}

// The board's random colours are the same in every run.
State chosen_round_two() { return seeded_round(2, 2); }

const State& idle_round_two() {
    static const State round = [] {
        State s = chosen_round_two();
        HeadlessHost host;
        frame(s, host, ScriptFeed(idle_script()).take_input(0));
        return s;
    }();
    return round;
}

}  // namespace bublarium::kit
