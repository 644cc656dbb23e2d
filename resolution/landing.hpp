// A flying shot that touches a hanging ball stops in the honeycomb cell beside it.
#pragma once

namespace bublarium {

struct State;
struct BoardScans;

// Runs the landing scan; returns whether it ran (the connectivity pass follows a scan that ended a shot).
bool landing_scan(State& s, const BoardScans& scans);

// The cell beside the reference ball `i` that a ball at (px, py) moving with vertical speed `vy` takes.
// The reference climbs to the row above when the ball comes from above it; returns the final reference.
struct Snap {
    int reference;
    float x;
    float y;
};
Snap snap_to_cell(const State& s, int i, float px, float py, float vy);

}  // namespace bublarium
