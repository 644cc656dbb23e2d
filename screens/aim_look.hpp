// How the aiming help and the pointer of aiming by keys look, which the desktop window and the page both
// draw them with, in field pixels.
#pragma once

#include "screens/settings_look.hpp"

namespace bublarium {

// The help's path: a square dot this wide every this many pixels along it, and from each of its bends;
// a ring as large as a ball on the cell where the shot would land.
constexpr float aim_help_dot_size = 2;
constexpr float aim_help_dot_gap = 6;
constexpr float aim_help_ring_radius = 12;
constexpr float aim_help_ring_width = 1;
constexpr LookColour aim_help_colour{255, 255, 255, 190};

// The pointer of aiming by keys: a dark disc with a gold rim on the point the cannon is turned to.
constexpr float aim_pointer_radius = 4;
constexpr float aim_pointer_rim = 2;
constexpr LookColour aim_pointer_fill{0, 0, 0, 150};
constexpr LookColour aim_pointer_colour{255, 230, 120};
// A see-through fill, for the rings drawn as their rim alone.
constexpr LookColour no_fill{0, 0, 0, 0};

}  // namespace bublarium
