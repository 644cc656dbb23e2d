// A round started without menus, as the simulator starts it: chosen as Enter in the round menu chooses it.
#pragma once

#include <cstdlib>

#include "game/frame.hpp"
#include "ground/state.hpp"

namespace bublarium::sim {

constexpr int window_width = 350;

// The state of a fresh game about to build `round`, with the rules' random numbers seeded by `seed`.
inline State windowless_start(int round, unsigned int seed) {
    std::srand(seed);
    State state;
    place_cannon(state, window_width);
    state.lvl.fill(false);
    state.lvl[round] = true;
    state.wyj_e = round;
    state.pierwszy = true;
    state.zmiana_tytulu = true;
    return state;
}

}  // namespace bublarium::sim
