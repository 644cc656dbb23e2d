// The rounds as written by hand: parameters, fixed queue colours and the map in the map notation.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ground/state.hpp"

namespace bublarium {

struct RoundText {
    int colours;
    int board_colours;
    int kul_do_opadania;
    int kule_reg;
    int bonus;
    std::vector<int> queue_colours;  // from slot 150, or random_colour
    std::string_view map;            // see map_notation.hpp
};

// Round n at index n - 1.
const std::array<RoundText, round_count>& round_texts();

}  // namespace bublarium
