// Distance to the walls of a honeycomb of hexagonal cells with corners at the top.
#pragma once

#include "geometry.hpp"

namespace bublarium::pictures {

// Negative on the cell walls of the given half width; cells have the given corner radius.
Field honeycomb(float cell_radius, float half_width);

}  // namespace bublarium::pictures
