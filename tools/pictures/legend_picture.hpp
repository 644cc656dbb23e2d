// info.bmp: the legend of the special balls and the controls, shown over the title screen.
#pragma once

#include "picture_set.hpp"
#include "text_raster.hpp"

namespace bublarium::pictures {

// Takes the ball pictures already drawn, so the legend shows them as the game does; lettered in the language
// given.
PictureFile legend_picture(const TextRaster& font, const PictureSet& balls, Language language);

}  // namespace bublarium::pictures
