// Whether a round is lost at its first shot when that shot pops nothing: the shot is played at a
// fan of aims across the cannon's whole range through the game's own frame loop.
#pragma once

#include "board/round_catalogue.hpp"

namespace bublarium::rounds {

struct FirstShots {
    int aims = 0;
    bool lost_before_shooting = false;  // the round ends before a ball can leave the cannon
    int popping_nothing = 0;            // shots after which no ball popped
    int lost_popping_nothing = 0;       // of those, shots after which the round was lost

    // Every shot that pops nothing loses the round.
    bool unfair() const {
        return lost_before_shooting || (popping_nothing > 0 && lost_popping_nothing == popping_nothing);
    }
};

FirstShots try_first_shots(const RoundPack& pack, int round);

}  // namespace bublarium::rounds
