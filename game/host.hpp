// The narrow seam between the frame and whatever hosts it (the window or the simulator).
#pragma once

#include <iosfwd>
#include <string>

#include "board/round_catalogue.hpp"

namespace bublarium {

struct State;
struct BallShape;

class Host {
public:
    virtual ~Host() = default;

    virtual void close_window() = 0;
    virtual bool window_open() const = 0;
    virtual void set_title(const std::string& title) = 0;
    // Where the game prints its diagnostics.
    virtual std::ostream& console() = 0;

    // The rounds the game plays: the built-in ones unless the host was given a pack.
    virtual const RoundPack& rounds() const { return built_in_pack(); }

    // The menus of a host that shows them within one frame() call (the simulator, replays, tests); they
    // change the shared state only. A host of screens shows them between a FrameRun's steps instead.
    virtual void main_menu(State&) {}
    virtual void round_menu(State&) {}

    // Drawing: the scene pass, then one call per shown ball, then the frame is shown.
    // False where nothing is shown (the simulator): the ball pass then only makes its state changes.
    virtual bool shows_balls() const = 0;
    virtual void draw_scene(const State& state) = 0;
    virtual void draw_ball(const BallShape& shape) = 0;
    virtual void present() = 0;
};

}  // namespace bublarium
