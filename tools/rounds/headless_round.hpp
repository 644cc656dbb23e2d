// A round of a pack played without a window through the game's own frame loop, as the tool needs it.
#pragma once

#include <ostream>
#include <vector>

#include "game/frame_input.hpp"
#include "game/host.hpp"
#include "ground/ball_shape.hpp"
#include "ground/state.hpp"

namespace bublarium::rounds {

// Round n chosen on the wheel, before its first frame, with the game's random sequence seeded as the simulator seeds it.
State chosen_round(int n, unsigned int seed);

// The balls of the latest frame are kept in the order the game hands them over; the game's
// diagnostics go nowhere.
class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(const RoundPack& pack) : pack_(pack), nowhere_(nullptr) {}

    const std::vector<BallShape>& balls() const { return balls_; }

    void close_window() override {}
    bool window_open() const override { return true; }
    void set_title(const std::string&) override {}
    std::ostream& console() override { return nowhere_; }
    const RoundPack& rounds() const override { return pack_; }
    void main_menu(State&) override {}
    void round_menu(State&) override {}
    bool shows_balls() const override { return true; }
    void draw_scene(const State&) override { balls_.clear(); }
    void draw_ball(const BallShape& shape) override { balls_.push_back(shape); }
    void present() override {}

private:
    const RoundPack& pack_;
    std::ostream nowhere_;
    std::vector<BallShape> balls_;
};

}  // namespace bublarium::rounds
