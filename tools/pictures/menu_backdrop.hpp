// The deep-water scene behind the menus, with bubbles and heaps of balls in the lower corners.
#pragma once

#include "canvas.hpp"

namespace bublarium::pictures {

Canvas menu_backdrop();

}  // namespace bublarium::pictures
