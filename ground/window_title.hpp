// The game window's titles: the round being played with the balls still hanging, and the round won.
#pragma once

#include <string>

#include "ground/texts.hpp"
#include "ground/to_string.hpp"

namespace bublarium {

// Both titles begin with the game's name and the round.
inline std::string titled_round(int runda) {
    return "Bublarium 2020      " + (text(TextKey::runda) + to_string(runda));
}

// "Bublarium 2020      Runda: 3               ->42"
inline std::string round_title(int runda, unsigned int points) {
    return titled_round(runda) + "               ->" + to_string(points);
}

// The won round's arrow stands two spaces further right than in the title it replaces.
inline std::string won_round_title(int runda) { return titled_round(runda) + "                 ->0"; }

}  // namespace bublarium
