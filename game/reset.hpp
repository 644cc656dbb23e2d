// Puts the round-related state back to the start of a round; always followed by `wall`.
#pragma once

namespace bublarium {

struct State;

void reset(State& s);

}  // namespace bublarium
