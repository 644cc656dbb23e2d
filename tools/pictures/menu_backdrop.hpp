// The deep-water scene behind the menus, with bubbles and heaps of balls in the lower corners.
#pragma once

#include <string>

#include "canvas.hpp"
#include "text_raster.hpp"

namespace bublarium::pictures {

Canvas menu_backdrop();

// The backdrop darkened within a framed panel, with a title at its top: the legend's look.
Canvas titled_panel(Canvas backdrop, const TextRaster& font, const std::string& title);

}  // namespace bublarium::pictures
