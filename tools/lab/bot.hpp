// A bot that plays a round as a person would: it aims with the mouse, clicks to shoot and clicks to
// acknowledge the end, choosing its aim from the aim guide's predicted landing, or by the planner.
#pragma once

#include <optional>
#include <random>

#include "game/frame_input.hpp"
#include "ground/state.hpp"
#include "tools/lab/planner.hpp"

namespace bublarium::lab {

// Planner tries every aim on a copy of the game; Player is the planner with a shorter look and an unsteady hand.
enum class Strength { Random, Greedy, LookAhead, Planner, Player };

constexpr int strength_count = 5;
const char* strength_name(Strength strength);

class Bot {
public:
    Bot(Strength strength, unsigned int seed, const RoundPack& rounds = built_in_pack());

    // This frame's input, decided from the state the frame before left.
    FrameInput decide(const State& s);

private:
    MousePosition choose_aim(const State& s);

    Strength strength_;
    std::mt19937 random_;
    std::optional<Planner> planner_;
    MousePosition mouse_{175, 0};
    int cooldown_ = 0;  // frames to wait before the next click
    int waited_ = 0;    // frames the end of the round has been shown
};

}  // namespace bublarium::lab
