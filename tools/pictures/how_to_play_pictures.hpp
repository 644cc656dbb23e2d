// jak_grac1 .. jak_grac6: the how-to-play pages, each two small scenes of the game with their words,
// lettered in the language given.
#pragma once

#include "picture_set.hpp"
#include "text_raster.hpp"

namespace bublarium::pictures {

// `balls`: the balls' pictures, which the scenes of the special balls show.
PictureSet how_to_play_pictures(const TextRaster& font, const PictureSet& balls, Language language);

// The label "Jak grać" with its key, in the corner where the title menu and the legend take a click on it.
void how_to_play_label(Canvas& canvas, const TextRaster& font, Language language, float top);

}  // namespace bublarium::pictures
