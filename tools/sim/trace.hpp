// The trace: one JSON object per frame with the state's counters, flags, guide points and ball slots.
#pragma once

#include <string>

namespace bublarium {
struct State;
struct FrameCues;
}  // namespace bublarium

namespace bublarium::sim {

// Appends the object of `frame` and its line end to `out`; with `cues`, the object ends with the
// frame's cues, each that happened by name with its count.
void append_trace_line(std::string& out, long long frame, const std::string& title, const State& s,
                       const FrameCues* cues = nullptr);

}  // namespace bublarium::sim
