#include "shooting/ball_search.hpp"

#include <limits>

#include "ground/codes.hpp"
#include "ground/distance.hpp"
#include "ground/geometry.hpp"

namespace bublarium {

BallSearch::BallSearch(const State& s)
    : s_(s),
      contact_(static_cast<float>(2 * (s.r[1] - 3))),
      top_(std::numeric_limits<float>::max()),
      bottom_(std::numeric_limits<float>::lowest()) {
    // The probe moves less than the shot speed sideways in a step, so it turns at the left wall
    // before its centre passes this far; balls further left than the contact distance beyond that
    // (parked slots, the next ball) are always out of reach.
    const int leftmost_probe = left_bounce_x - static_cast<int>(s.s);
    for (int i = 1; i < s.k; ++i) {
        if (s.laczenie[i] > laczenie_falling && s.x[i] > leftmost_probe - contact_) {
            touchable_[count_++] = i;
            top_ = std::min(top_, s.y[i]);
            bottom_ = std::max(bottom_, s.y[i]);
        }
    }
}

int BallSearch::first_touched_nearby(float x, float y) {
    if (!filed_) {
        grid_.build(s_, touchable_.data(), count_);
        filed_ = true;
    }
    int first = 0;
    grid_.for_each_near(x, y, contact_, [&](int i) {
        if ((first == 0 || i < first) && distance(x, y, s_.x[i], s_.y[i]) <= contact_) {
            first = i;
        }
    });
    return first;
}

}  // namespace bublarium
