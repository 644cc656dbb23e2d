// Finds the first ball the aim guide's probe touches without testing every slot at every step.
#pragma once

#include <array>

#include "board/neighbour_grid.hpp"
#include "ground/state.hpp"

namespace bublarium {

class BallSearch {
public:
    // Lists the balls of this frame's board that a probe can touch, and the band of their heights.
    explicit BallSearch(const State& s);

    // The lowest board slot within 18 pixels of (x, y) whose ball a shot could land on, or 0.
    int first_touched(float x, float y) {
        // A ball more than a pixel beyond the contact distance above or below is out of reach in any rounding.
        if (y < top_ - contact_ - 1 || y > bottom_ + contact_ + 1) {
            return 0;
        }
        return first_touched_nearby(x, y);
    }

private:
    int first_touched_nearby(float x, float y);

    const State& s_;
    float contact_;
    std::array<int, slot_count> touchable_;
    int count_ = 0;
    float top_;
    float bottom_;
    bool filed_ = false;
    NeighbourGrid grid_;
};

}  // namespace bublarium
