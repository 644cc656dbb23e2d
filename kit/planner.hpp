// The bot's planning strengths: every aim of a fan is tried by playing the shot on a copy of the state
// (tools/lab/shot_trial.hpp), the boards at rest are judged by their features, and the best few are
// searched on with the next ball.
#pragma once

#include <random>
#include <vector>

#include "board/round_catalogue.hpp"
#include "game/frame_input.hpp"
#include "ground/state.hpp"
#include "kit/board_features.hpp"

namespace bublarium::kit {

struct PlannerLook {
    int aims = 60;               // aims of the fan tried for each ball
    int beam = 2;                // best first boards searched on with the next ball; 0 looks at one ball
    double aim_noise = 0;        // degrees of the hand's spread (standard deviation) around the chosen aim
    FeatureWeights weights;
};

// The exact planner: the whole fan for both balls a player sees.
PlannerLook exact_look();
// A person's play: the same judgement of a board, one ball ahead, with an unsteady hand.
PlannerLook player_look();

class Planner {
public:
    Planner(PlannerLook look, unsigned int seed, const RoundPack& rounds = built_in_pack());

    // The mouse point to shoot at from `s`, where a ball is ready in the cannon.
    MousePosition choose_aim(const State& s);

private:
    struct Option {
        double degrees = 0;
        float value = 0;
        State after;
    };

    // The boards the aims of the fan leave, up to the first that wins.
    std::vector<Option> options(const State& s) const;
    // Each first shot's value with the next ball's best shot after it.
    std::vector<float> looked_ahead(const std::vector<Option>& first) const;

    PlannerLook look_;
    const RoundPack& rounds_;
    std::vector<double> fan_;  // in degrees
    std::mt19937 random_;
};

}  // namespace bublarium::kit
