// The "Boom" countdown, the decision to drop the ceiling and its one-pixel-per-frame descent.
#pragma once

namespace bublarium {

struct State;

void ceiling_descent(State& s);

}  // namespace bublarium
