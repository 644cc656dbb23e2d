// The title screen tlomenu and the five menu pictures tlomenu1..5, one per highlighted entry.
#pragma once

#include "picture_set.hpp"
#include "text_raster.hpp"

namespace bublarium::pictures {

PictureSet menu_pictures(const TextRaster& font);

}  // namespace bublarium::pictures
