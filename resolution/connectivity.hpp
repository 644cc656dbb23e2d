// The connection codes `laczenie`: which balls still hang from the ceiling, and which come loose.
#pragma once

namespace bublarium {

struct State;

// After a landing: every board ball hangs only through a chain of present balls to the anchor band.
void connectivity_pass(State& s);
// While a pass-through shot is at or above the ceiling line; falling balls stay falling.
void ceiling_pass(State& s);
// Unreached balls on the board start to fall.
void loosening(State& s);

}  // namespace bublarium
