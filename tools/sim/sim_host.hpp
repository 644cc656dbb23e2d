// The simulator's host: input from the script, the title as a string, the game's prints on standard output.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/host.hpp"
#include "ground/geometry.hpp"
#include "tools/sim/script.hpp"

namespace bublarium::sim {

class SimHost : public Host {
public:
    explicit SimHost(std::vector<ScriptInput> script);

    // Takes the script's inputs of `frame`: the mouse moves to its last position, the events are queued.
    void begin_frame(long long frame);
    const std::string& title() const { return title_; }

    MousePosition mouse() override { return mouse_; }
    bool poll_event(Event& event) override;
    void close_window() override { open_ = false; }
    bool window_open() const override { return open_; }
    void set_title(const std::string& title) override { title_ = title; }
    std::ostream& console() override;

    void main_menu(State& state) override;
    void round_menu(State& state) override;

    void draw_scene(const State&) override {}
    bool shows_balls() const override { return false; }
    void draw_ball(const BallShape&) override {}
    void present() override {}

private:
    std::vector<ScriptInput> script_;
    std::size_t next_input_ = 0;
    std::vector<Event> events_;
    std::size_t next_event_ = 0;
    MousePosition mouse_{cannon_x, 0};
    bool open_ = true;
    std::string title_ = "bublarium";
};

}  // namespace bublarium::sim
