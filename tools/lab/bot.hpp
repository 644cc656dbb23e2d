// A bot that plays a round as a person would: it aims with the mouse, clicks to shoot and clicks to
// acknowledge the end, choosing its aim from the aim guide's predicted landing.
#pragma once

#include <random>

#include "game/frame_input.hpp"
#include "ground/state.hpp"

namespace bublarium::lab {

enum class Strength { Random, Greedy, LookAhead };

constexpr int strength_count = 3;
const char* strength_name(Strength strength);

class Bot {
public:
    Bot(Strength strength, unsigned int seed) : strength_(strength), random_(seed) {}

    // This frame's input, decided from the state the frame before left.
    FrameInput decide(const State& s);

private:
    MousePosition choose_aim(const State& s);

    Strength strength_;
    std::mt19937 random_;
    MousePosition mouse_{175, 0};
    int cooldown_ = 0;  // frames to wait before the next click
    int waited_ = 0;    // frames the end of the round has been shown
};

}  // namespace bublarium::lab
