// Moves the shot, launches a requested shot, bounces it and ends a shot that leaves the field.
#pragma once

namespace bublarium {

struct State;

void shot_flight(State& s);

// The shot slot back at the cannon, at rest.
void shot_to_rest(State& s);

}  // namespace bublarium
