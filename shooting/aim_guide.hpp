// The predicted path of a shot fired at the current aim, its bounce markers and its landing point.
#pragma once

namespace bublarium {

struct State;

void aim_guide(State& s);

}  // namespace bublarium
