// What the planner reads of a board at rest, as a few named numbers, and what it makes of them.
#pragma once

#include "ground/state.hpp"

namespace bublarium::kit {

struct BoardFeatures {
    bool won = false;
    bool lost = false;
    int hanging = 0;         // balls still held by the ceiling
    int paired = 0;          // of those, balls touching one of their colour: a shot from popping
    int drops_to_spare = 0;  // ceiling drops the lowest ball stays above the loss line for
    int shots_to_drop = 0;   // shots until the ceiling drops
    int shots_per_drop = 0;  // shots between two drops
    int colours_left = 0;    // colours among the hanging balls a shot can match
    int specials = 0;        // landings that hanging ice, eggs and sleeping balls still wait for (two for a whole egg)
    int bonus = 0;           // bonus shots left
    int shots = 0;           // shots fired in the round so far

    // Shots until the lowest ball passes the loss line if none is removed.
    int shots_to_loss() const { return drops_to_spare * shots_per_drop + shots_to_drop; }
};

BoardFeatures read_features(const State& s);

// The weight of each feature. The defaults were chosen by hand from what a feature is worth in shots, then
// tuned by playing a few seeds of the hardest rounds (see the lab's README section).
struct FeatureWeights {
    float hanging = 1.0F;
    float paired = 0.75F;        // more than half a hanging ball, so that making a pair beats throwing a ball away
    float danger = 4.0F;         // per squared shot short of the danger horizon
    int danger_horizon = 8;      // shots until the loss line below which the board is in danger
    float shots_to_drop = 0.3F;
    float colours_left = 4.0F;
    float specials = 2.0F;       // a landing that cracks, thaws or wakes a ball beats throwing the ball away
    float bonus = 0.5F;
};

// Higher is better. A win beats everything and an earlier one beats a later one; a loss is the worst.
float board_value(const BoardFeatures& f, const FeatureWeights& w = {});

}  // namespace bublarium::kit
