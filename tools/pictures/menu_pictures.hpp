// The title screen tlomenu and the five menu pictures tlomenu1..5, one per highlighted entry, lettered in
// the language given.
#pragma once

#include "picture_set.hpp"
#include "text_raster.hpp"

namespace bublarium::pictures {

PictureSet menu_pictures(const TextRaster& font, Language language);

}  // namespace bublarium::pictures
