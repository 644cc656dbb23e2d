// Styled lines of text on a canvas: fill, optional halo around the letters, optional drop shadow.
#pragma once

#include <string>
#include <vector>

#include "canvas.hpp"
#include "text_raster.hpp"

namespace bublarium::pictures {

struct Lettering {
    int size = 12;
    Paint fill = solid({1, 1, 1, 1});
    Colour halo = {0, 0, 0, 0};
    float halo_width = 0;
    Colour shadow = {0, 0, 0, 0};
    Vec shadow_offset;
};

enum class Align { left, centre };

// Writes one line with its baseline at `baseline`; returns the pen advance in units.
float write(Canvas& canvas, const TextRaster& font, const std::string& text, const Lettering& style, float x,
            float baseline, Align align = Align::left);

// A piece of a line with its own fill, such as a key name within a hint.
struct Span {
    std::string text;
    Paint fill;
};

// Writes the spans one after another as one line centred on x; returns its width in units.
float write_centred(Canvas& canvas, const TextRaster& font, const std::vector<Span>& spans, Lettering style, float x,
                    float baseline);

// Stops the drawing when a line of `width` units would not fit the `room` its place has: a translation
// too long for its picture is said at build time, not seen cut off in the game.
void expect_room(float width, float room, const std::string& text);

}  // namespace bublarium::pictures
