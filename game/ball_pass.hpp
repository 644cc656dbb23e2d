// The ball pass: every shown ball handed to the window, with the pop, sinking and fall steps of each slot.
#pragma once

namespace bublarium {

struct State;
class Host;

void ball_pass(State& s, Host& host);

// A ball's coordinates shaken by the idle hint at the idle count `bezczynny`.
float shaken_x(float x, int bezczynny);
float shaken_y(float y, int bezczynny);

}  // namespace bublarium
