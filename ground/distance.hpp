// Centre-to-centre distance of two slots, in single precision as every threshold test expects.
#pragma once

#include <cmath>

#include "ground/state.hpp"

namespace bublarium {

inline float distance(float ax, float ay, float bx, float by) {
    const float dx = ax - bx;
    const float dy = ay - by;
    return std::sqrt(dx * dx + dy * dy);
}

inline float slot_distance(const State& s, int a, int b) { return distance(s.x[a], s.y[a], s.x[b], s.y[b]); }

}  // namespace bublarium
