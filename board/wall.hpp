// The level builder: fills the board for the round chosen in `lvl`.
#pragma once

namespace bublarium {

struct State;

void wall(State& s);

}  // namespace bublarium
