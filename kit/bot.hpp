// The one bot: it plays a round as a person would, through the mouse and the keys, with random numbers of
// its own (the rules' draws stay the game's), and writes down what it did as script lines that the
// simulator replays.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/frame_input.hpp"
#include "game/input_script.hpp"
#include "ground/state.hpp"
#include "kit/planner.hpp"

namespace bublarium::kit {

// How the bot aims. The lab's three strengths read the aim guide's landing at sixty aims: `Random` takes
// any, `Greedy` the best shot now, `LookAhead` the best shot now and with the next ball. `Colour` aims at a
// hanging ball of the shot's colour, often the lowest, and takes its time, as the regression cases were
// recorded. `Planner` plays every aim out on a copy of the game; `Player` is the planner with a shorter
// look and an unsteady hand. `Wild` is the random-script mode: it aims anywhere or at a ball of its
// colour, fires and acknowledges the end whenever it likes, for long hunts under the sanitizers.
enum class Strength { Random, Greedy, LookAhead, Planner, Player, Colour, Wild };

// The lab's strengths are the first five.
constexpr int lab_strength_count = 5;
const char* strength_name(Strength strength);

// What the bot does besides aiming and shooting, each now and then: pause with P for a while, dump the
// group marks with D, open the title menu with Escape.
struct Habits {
    bool pauses = false;
    bool dumps = false;
    bool escapes = false;
};

class Bot {
public:
    // The planning strengths play their trials on `rounds`, the pack the game is played from.
    Bot(Strength strength, unsigned int seed, Habits habits = {}, const RoundPack& rounds = built_in_pack());

    // The input of frame `frame`, decided from the state the frame before left.
    FrameInput decide(const State& s, long long frame);

    // Everything the bot did so far, in the simulator's script format.
    const std::vector<ScriptInput>& inputs() const { return inputs_; }
    std::string script() const;

private:
    // A whole number in 0..n-1.
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned int>(n)); }
    void add(FrameInput& input, long long frame, Event event);
    void key(FrameInput& input, long long frame, Key key) { add(input, frame, {EventType::KeyPressed, key}); }
    void press(FrameInput& input, long long frame) { add(input, frame, {EventType::MouseButtonPressed, Key::Other}); }
    void move(FrameInput& input, long long frame, MousePosition to);

    FrameInput decide_wild(const State& s, long long frame, FrameInput input);
    bool paused_by_habit(FrameInput& input, long long frame);
    bool aim(const State& s, MousePosition& to);
    bool aim_at_colour(const State& s, MousePosition& to);
    MousePosition aim_wild(const State& s);
    MousePosition aim_by_guide(const State& s);

    Strength strength_;
    Habits habits_;
    std::mt19937 random_;
    std::optional<Planner> planner_;
    MousePosition mouse_;
    int cooldown_;        // frames to wait before the next shot
    int waited_ = 0;      // frames the end of the round has been shown
    int paused_for_ = 0;  // frames the bot's own pause still lasts
    std::vector<ScriptInput> inputs_;
};

}  // namespace bublarium::kit
