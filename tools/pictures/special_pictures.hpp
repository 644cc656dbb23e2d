// The 24x24 pictures of the special balls. Target, pass-through, question and sleeping balls
// are multiplied by the ball colour in the game, so they are drawn in light greys.
#pragma once

#include "picture_set.hpp"
#include "text_raster.hpp"

namespace bublarium::pictures {

PictureSet special_pictures(const TextRaster& font);

}  // namespace bublarium::pictures
