#include "lettering.hpp"

#include <cmath>

namespace bublarium::pictures {

int write(Canvas& canvas, const TextRaster& font, const std::string& text, const Lettering& style, float x,
          float baseline, Align align) {
    const Label label = font.render(text, style.size);
    const float pen = align == Align::centre ? x - static_cast<float>(label.advance) / 2.0f : x;
    const int left = static_cast<int>(std::lround(pen)) - label.origin_x;
    const int top = static_cast<int>(std::lround(baseline)) - label.baseline;

    const Mask body = style.halo_width > 0 ? label.mask.widened(style.halo_width) : label.mask;
    if (style.shadow.a > 0) {
        canvas.paint(body, left + static_cast<int>(style.shadow_offset.x),
                     top + static_cast<int>(style.shadow_offset.y), solid(style.shadow));
    }
    if (style.halo_width > 0) canvas.paint(body, left, top, solid(style.halo));
    canvas.paint(label.mask, left, top, style.fill);
    return label.advance;
}

void write_centred(Canvas& canvas, const TextRaster& font, const std::vector<Span>& spans, Lettering style, float x,
                   float baseline) {
    int width = 0;
    for (const Span& span : spans) width += font.render(span.text, style.size).advance;
    float pen = x - static_cast<float>(width) / 2.0f;
    for (const Span& span : spans) {
        style.fill = span.fill;
        pen += static_cast<float>(write(canvas, font, span.text, style, pen, baseline));
    }
}

}  // namespace bublarium::pictures
