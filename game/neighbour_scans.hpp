// The game's own board scans: neighbour lookups instead of plain loops over every slot.
#pragma once

#include "ground/board_scans.hpp"

namespace bublarium {

const BoardScans& neighbour_scans();

}  // namespace bublarium
