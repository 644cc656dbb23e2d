// The level builder: fills the board for the round chosen in `lvl`.
#pragma once

#include "board/round_catalogue.hpp"

namespace bublarium {

struct State;

// A round that the pack does not hold builds nothing, as when no `lvl` flag is set.
void wall(State& s, const RoundPack& pack);

}  // namespace bublarium
