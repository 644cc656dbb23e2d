// After each shot: count the hanging balls, decide a win or a loss, keep the loaded colours on the board.
#pragma once

#include <iosfwd>
#include <string>

namespace bublarium {

struct State;

// Returns the new window title when the round is won in this frame, an empty string otherwise.
std::string round_end(State& s, std::ostream& console);

}  // namespace bublarium
