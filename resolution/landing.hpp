// A flying shot that touches a hanging ball stops in the honeycomb cell beside it.
#pragma once

namespace bublarium {

struct State;
struct BoardScans;

// Runs the landing scan; returns whether it ran (the connectivity pass follows a scan that ended a shot).
bool landing_scan(State& s, const BoardScans& scans);

}  // namespace bublarium
