// The trace: one JSON object per frame with the state's counters, flags, guide points and ball slots.
#pragma once

#include <string>

namespace bublarium {
struct State;
}

namespace bublarium::sim {

// Appends the object of `frame` and its line end to `out`.
void append_trace_line(std::string& out, long long frame, const std::string& title, const State& s);

}  // namespace bublarium::sim
