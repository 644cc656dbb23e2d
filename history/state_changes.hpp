// Fields of the game state written as text lines "name value...", to carry what a replay cannot rebuild.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace bublarium {

struct State;

// Which fields a comparison looks at: the ball slots are left out where the round build rebuilds them.
enum class FieldSet { all, without_slots };

// One line for every field of `to` that differs from `from` (bit for bit), in the order of the field list.
// Numbers as the trace writes them, booleans as 0 or 1, an array as all its values.
std::vector<std::string> changed_fields(const State& from, const State& to, FieldSet fields);

// A line that names no field or holds the wrong values.
class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sets the field that a line of changed_fields names to the values it holds.
void set_field(State& s, const std::string& line);

}  // namespace bublarium
