// The headless host that is handed every shown ball, as a window is, and keeps those of the latest frame.
#pragma once

#include <vector>

#include "ground/ball_shape.hpp"
#include "kit/headless_host.hpp"

namespace bublarium::kit {

class ShowingHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;

    // The latest frame's balls in the order the game handed them over.
    const std::vector<BallShape>& balls() const { return balls_; }

    bool shows_balls() const override { return true; }
    void draw_scene(const State&) override { balls_.clear(); }
    void draw_ball(const BallShape& shape) override { balls_.push_back(shape); }

private:
    std::vector<BallShape> balls_;
};

}  // namespace bublarium::kit
