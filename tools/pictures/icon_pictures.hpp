// The game's icon for the desktop's menus and task bars: a tile with balls in a honeycomb cluster.
#pragma once

#include <array>
#include <vector>

#include "picture_set.hpp"

namespace bublarium::pictures {

// The square sizes a desktop looks for, in pixels.
constexpr std::array<int, 6> icon_sizes{16, 32, 48, 64, 128, 256};

// SIZExSIZE/apps/bublarium.png for every size, as an icon theme lays them out; each is drawn
// afresh so that small icons stay sharp instead of being shrunk.
std::vector<IconFile> icon_pictures();

}  // namespace bublarium::pictures
