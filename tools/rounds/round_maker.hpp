// New rounds drawn at random for a wanted hardness: the more it asks, the more colours, lower rows,
// more specials and sooner ceiling drops.
#pragma once

#include <random>
#include <string>

#include "board/round_catalogue.hpp"

namespace bublarium::rounds {

// A round named `name`; `hardness` from 0 (gentle) to 1 (hard). Every cell hangs from the ceiling or
// from a cell above it, and every colour the cannon loads is on the board.
Round make_round(const std::string& name, double hardness, std::mt19937& random);

}  // namespace bublarium::rounds
