// A bot that plays a round through the frame loop's host seam, with random numbers of its own (the
// rules' draws stay the game's). Its inputs are written down as a script that the simulator replays.
#pragma once

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/frame_input.hpp"
#include "game/host.hpp"
#include "ground/geometry.hpp"

namespace bublarium::soak {

// The host the bot plays on: no window, nothing drawn, the game's prints into `console`.
class BotHost : public Host {
public:
    explicit BotHost(std::ostream& console) : console_(console) {}

    void move_mouse(MousePosition position);
    void queue(Event event) { events_.push_back(event); }

    // The mouse and the events queued since the last frame, as the window would hand them over.
    FrameInput take_input();
    void close_window() override { open_ = false; }
    bool window_open() const override { return open_; }
    void set_title(const std::string&) override {}
    std::ostream& console() override { return console_; }
    // As in the simulator: the main menu is closed at once, the round menu never opens.
    void main_menu(State&) override {}
    void round_menu(State&) override {}
    bool shows_balls() const override { return false; }
    void draw_scene(const State&) override {}
    void draw_ball(const BallShape&) override {}
    void present() override {}

private:
    std::ostream& console_;
    std::vector<Event> events_;
    MousePosition mouse_{cannon_x, 0};
    bool open_ = true;
};

class Bot {
public:
    Bot(const State& s, std::mt19937& random) : s_(s), random_(random) {}

    // The inputs of frame `frame`: aim, fire whenever a shot can go, pause now and then, acknowledge the end.
    void step(BotHost& host, long long frame);
    // Everything the bot did so far, in the simulator's script format.
    const std::string& script() const { return script_; }

private:
    bool one_in(int n) { return std::uniform_int_distribution<int>(1, n)(random_) == 1; }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    void aim(BotHost& host, long long frame);
    void press(BotHost& host, long long frame);
    void key(BotHost& host, long long frame, Key key, const char* name);

    const State& s_;
    std::mt19937& random_;
    int paused_for_ = 0;
    std::string script_;
};

}  // namespace bublarium::soak
