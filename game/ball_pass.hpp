// The ball pass: every shown ball handed to the window, with the pop, sinking and fall steps of each slot.
#pragma once

namespace bublarium {

struct State;
class Host;

void ball_pass(State& s, Host& host);

}  // namespace bublarium
