// A host that hands every call on to another one; hosts that change a few of the calls derive from it.
#pragma once

#include <string>

#include "game/host.hpp"

namespace bublarium {

class ForwardingHost : public Host {
public:
    explicit ForwardingHost(Host& inner) : inner_(inner) {}

    void close_window() override { inner_.close_window(); }
    bool window_open() const override { return inner_.window_open(); }
    void set_title(const std::string& title) override { inner_.set_title(title); }
    std::ostream& console() override { return inner_.console(); }
    const RoundPack& rounds() const override { return inner_.rounds(); }
    void main_menu(State& state) override { inner_.main_menu(state); }
    void round_menu(State& state) override { inner_.round_menu(state); }
    bool shows_balls() const override { return inner_.shows_balls(); }
    void draw_scene(const State& state) override { inner_.draw_scene(state); }
    void draw_ball(const BallShape& shape) override { inner_.draw_ball(shape); }
    void present() override { inner_.present(); }

private:
    Host& inner_;
};

}  // namespace bublarium
