/*
 * Puts lines of text on a canvas. write rasterises one styled line and places it by the label's
 * origin and baseline, painting shadow, halo and fill in that order so each lies over the last.
 * write_centred measures all its spans before writing them in turn. expect_room turns a line that
 * is too wide into an exception.
 */
#include "lettering.hpp"

#include <cmath>
#include <stdexcept>

namespace bublarium::pictures {

// The letters are rasterised at the canvas's own resolution: sizes and places in units, times the
// pixels a unit.
float write(Canvas& canvas, const TextRaster& font, const std::string& text, const Lettering& style, float x,
            float baseline, Align align) {
    const float unit = static_cast<float>(canvas.resolution());
    // Rendered at size times resolution pixels. The advance comes back in pixels and is divided
    // back into units.
    const Label label = font.render(text, style.size * canvas.resolution());
    const float advance = static_cast<float>(label.advance) / unit;
    const float pen = align == Align::centre ? x - advance / 2.0f : x;
    // origin_x and baseline shift the raster so the pen point lands on x and the baseline. For
    // example, at resolution 2, centring on 175 with an advance of 100 units gives pen 125 and
    // left 250 minus origin_x.
    const int left = static_cast<int>(std::lround(pen * unit)) - label.origin_x;
    const int top = static_cast<int>(std::lround(baseline * unit)) - label.baseline;

    // When there is a halo, the widened mask also serves as the shadow's shape.
    const Mask body = style.halo_width > 0 ? label.mask.widened(style.halo_width * unit) : label.mask;
    if (style.shadow.a > 0) {
        canvas.paint(body, left + static_cast<int>(std::lround(style.shadow_offset.x * unit)),
                     top + static_cast<int>(std::lround(style.shadow_offset.y * unit)), solid(style.shadow));
    }
    if (style.halo_width > 0) canvas.paint(body, left, top, solid(style.halo));
    canvas.paint(label.mask, left, top, style.fill);
    return advance;
}

float write_centred(Canvas& canvas, const TextRaster& font, const std::vector<Span>& spans, Lettering style, float x,
                    float baseline) {
    float width = 0;
    // The whole width is needed before the first span can be placed, so every span is rendered
    // once here and again when it is written.
    for (const Span& span : spans)
        width += static_cast<float>(font.render(span.text, style.size * canvas.resolution()).advance) /
                 static_cast<float>(canvas.resolution());
    float pen = x - width / 2.0f;
    for (const Span& span : spans) {
        style.fill = span.fill;
        pen += write(canvas, font, span.text, style, pen, baseline);
    }
    return width;
}

// A width equal to the room fits. Both numbers are rounded in the message.
void expect_room(float width, float room, const std::string& text) {
    if (width > room) {
        throw std::runtime_error("\"" + text + "\" is " + std::to_string(std::lround(width)) + " wide, its place " +
                                 std::to_string(std::lround(room)));
    }
}

}  // namespace bublarium::pictures
