/*
 * Traces the aim guide, asking one BallSearch, built for this call's board, which ball each probe
 * step touches.
 */
#include "shooting/aim_guide.hpp"

#include "shooting/aim_trace.hpp"
#include "shooting/ball_search.hpp"

namespace bublarium {

void aim_guide(State& s) {
    BallSearch search(s);
    trace_aim(s, [&search](float x, float y) { return search.first_touched(x, y); });
}

}  // namespace bublarium
