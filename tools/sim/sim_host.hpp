// The simulator's host: input from the script, the title as a string, the game's prints on standard output.
#pragma once

#include <string>
#include <vector>

#include "game/frame_input.hpp"
#include "game/host.hpp"
#include "game/input_script.hpp"

namespace bublarium::sim {

class SimHost : public Host {
public:
    explicit SimHost(std::vector<ScriptInput> script, const RoundPack& rounds = built_in_pack());

    // The input of `frame` from the script: the mouse at its latest position, the frame's events in file order.
    FrameInput take_input(long long frame) { return script_.take_input(frame); }
    const std::string& title() const { return title_; }

    void close_window() override { open_ = false; }
    bool window_open() const override { return open_; }
    void set_title(const std::string& title) override { title_ = title; }
    std::ostream& console() override;
    const RoundPack& rounds() const override { return rounds_; }

    void main_menu(State& state) override;
    void round_menu(State& state) override;

    void draw_scene(const State&) override {}
    bool shows_balls() const override { return false; }
    void draw_ball(const BallShape&) override {}
    void present() override {}

private:
    ScriptFeed script_;
    const RoundPack& rounds_;
    bool open_ = true;
    std::string title_ = "bublarium";
};

}  // namespace bublarium::sim
