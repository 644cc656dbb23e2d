// Starting a round as Enter on the round wheel starts it: the one way the simulator, the tests and the
// benchmarks begin a round, and the first step of the round's first frame.
#pragma once

#include "board/round_catalogue.hpp"
#include "ground/state.hpp"

namespace bublarium {

// Round `round` chosen on the wheel and started: only it selected, its board due in the next frame,
// the title due to be renewed.
void choose_round(State& s, int round);

// A new game in round `round` before its first frame, the cannon placed for the game window's width.
State started_round(int round);

// The first step of a chosen round's first frame: its board built from the pack, its colours drawn from the game's random sequence.
void build_round(State& s, const RoundPack& pack);

}  // namespace bublarium
