// The hosts the benchmarks run frames with: the simulator's, which shows nothing, and one that
// takes every shown ball, as a window does, without drawing it.
#pragma once

#include "ground/ball_shape.hpp"
#include "ground/geometry.hpp"
#include "tools/sim/sim_host.hpp"

namespace bublarium::bench {

// The simulator's host with the mouse moved to the right edge, level with the cannon, in frame 0.
inline sim::SimHost idle_host() {
    ScriptInput mouse;
    mouse.mouse = MousePosition{window_size, cannon_y};
    mouse.event = Event{EventType::MouseMoved};
    return sim::SimHost({mouse});
}

class ShowingHost final : public sim::SimHost {
public:
    ShowingHost() : SimHost({}) {}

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
