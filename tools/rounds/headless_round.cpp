/*
 * Seeds the game's random sequence before round n starts, so one seed repeats the round's draws.
 */
#include "tools/rounds/headless_round.hpp"

#include "game/start_round.hpp"
#include "ground/random.hpp"

namespace bublarium::rounds {

State chosen_round(int n, unsigned int seed) {
    seed_random(seed);
    return started_round(n);
}

}  // namespace bublarium::rounds
