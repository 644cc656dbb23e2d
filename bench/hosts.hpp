// The host the ball pass is timed with: the kit's headless host taking every shown ball, as a window
// does, without drawing it.
#pragma once

#include "ground/ball_shape.hpp"
#include "kit/headless_host.hpp"

namespace bublarium::bench {

class ShowingHost final : public kit::HeadlessHost {
public:
    bool shows_balls() const override { return true; }
    void draw_ball(const BallShape& shape) override {
        ++balls_;
        radius_sum_ += shape.radius;
    }

    long long balls() const { return balls_; }
    // Read by the benchmark, so that making the shapes cannot be left out.
    float radius_sum() const { return radius_sum_; }

private:
    long long balls_ = 0;
    float radius_sum_ = 0;
};

}  // namespace bublarium::bench
