// The board scans as plain loops over every slot: the reference the game's neighbour lookups
// must match bit for bit.
#pragma once

#include "ground/board_scans.hpp"

namespace bublarium::reference {

const BoardScans& plain_scans();

}  // namespace bublarium::reference
