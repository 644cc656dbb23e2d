// The values a real game gives each field of its state, so that a replay from a stranger can only start
// from, or change to, a state the game itself could have been in.
#pragma once

#include <optional>
#include <string>

namespace bublarium {

struct State;

// Whether every value of the field `name` of `s` lies where a game puts it; when not, why, in one line.
// A name that is no field of the game is not asked about here (set_field refuses it first).
std::optional<std::string> field_out_of_bounds(const State& s, const std::string& name);

// Whether the field has bounds here, or is a boolean, which cannot stray: for the test that none is missed.
bool field_bounded(const std::string& name);

}  // namespace bublarium
