// The prepared game states that the benchmarks and the frame timing run on.
#pragma once

#include <random>
#include <vector>

#include "game/input_script.hpp"
#include "ground/state.hpp"

namespace bublarium::kit {

// Late in a long round (k = 498): all 138 cells hang with random colours, about a hundred landed
// balls overlap them, the other higher slots are popped or retired, and a shot rises just below a
// bottom ball, so that the next frame lands it beside a pair of its colour and a group pops.
// The landing fills the last loaded slot, so the same frame also ends the round and sinks the board.
const State& full_board();

// The same board with most balls of one colour and paired, so that the landing dooms a large region.
const State& flood_board();

// The mouse moved to the right edge, level with the cannon, in frame 0: every later frame of round 2 is idle.
std::vector<ScriptInput> idle_script();

// Puts the ball of `slot` on a random cell of the grid, one time in four a few pixels off its centre,
// with every draw from `random`: the crowded boards of the benchmarks and of the scan tests.
void land_on_random_cell(State& s, int slot, std::mt19937& random);

// Round 2 as the round menu chooses it, before its first frame.
State chosen_round_two();

// Round 2 after its first frame with the mouse at (350, 330): every later frame is idle.
const State& idle_round_two();

}  // namespace bublarium::kit
