// The honeycomb cell a ball takes beside a hanging ball: used by a landing shot and by the aim guide.
#pragma once

namespace bublarium {

struct State;

// The cell beside the reference ball `i` that a ball at (px, py) moving with vertical speed `vy` takes.
// The reference climbs to the row above when the ball comes from above it; returns the final reference.
struct Snap {
    int reference;
    float x;
    float y;
};
Snap snap_to_cell(const State& s, int i, float px, float py, float vy);

}  // namespace bublarium
