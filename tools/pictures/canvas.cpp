/*
 * Keeps a picture as one float Colour per pixel in row-major order and paints onto it by
 * source-over blending. Both paint overloads map each pixel through world, which applies the view,
 * and ask the paint for a colour at that point. They then pass the colour and the pixel's coverage
 * to blend. image and opaque convert the floats to bytes through to_byte.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>

namespace bublarium::pictures {

namespace {
// Clamps to 0..1 before scaling and rounds to nearest, so 0.5 becomes 128.
sf::Uint8 to_byte(float v) { return static_cast<sf::Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Canvas::Canvas(int width, int height, Colour fill, int resolution)
    : width_(width),
      height_(height),
      resolution_(resolution),
      pixels_(static_cast<std::size_t>(width * resolution * height * resolution), fill) {}

Colour Canvas::at(int x, int y) const {
    // Coordinates out of range read the nearest edge pixel, so cropped repeats the edges for any
    // area past the picture.
    x = std::clamp(x, 0, pixel_width() - 1);
    y = std::clamp(y, 0, pixel_height() - 1);
    return pixels_[static_cast<std::size_t>(y * pixel_width() + x)];
}

Vec Canvas::world(int x, int y) const {
    const float unit = static_cast<float>(resolution_);
    const float px = (static_cast<float>(x) + 0.5f) / unit;
    // Uses pixel centres: at resolution 2, pixel 3 lies at 1.75 units. Only x is squeezed, towards
    // view_.pivot.x; y never depends on the view.
    return {view_.pivot.x + (px - view_.pivot.x) * view_.squeeze_x, (static_cast<float>(y) + 0.5f) / unit};
}

// Source-over with straight alpha. It does no bounds check, so callers must pass only pixels
// inside the picture. For example, half-transparent red over opaque white gives alpha 1 and colour
// (1, 0.5, 0.5).
void Canvas::blend(int x, int y, Colour c, float cover) {
    const float a = c.a * cover;
    if (a <= 0.0f) return;
    Colour& d = pixels_[static_cast<std::size_t>(y * pixel_width() + x)];
    const float out = a + d.a * (1.0f - a);
    const float keep = d.a * (1.0f - a);
    d = {(c.r * a + d.r * keep) / out, (c.g * a + d.g * keep) / out, (c.b * a + d.b * keep) / out, out};
}

void Canvas::paint(const Field& shape, const Paint& paint, float opacity) {
    // The distance to the shape's edge, in pixels, gives the share of the pixel it covers.
    const float unit = static_cast<float>(resolution_);
    for (int y = 0; y < pixel_height(); ++y) {
        for (int x = 0; x < pixel_width(); ++x) {
            const Vec p = world(x, y);
            // A distance in units times the resolution is a distance in pixels. The edge itself
            // gets half cover, and a point half a pixel inside gets full cover, e.g. -0.25 units
            // at resolution 2.
            const float cover = std::clamp(0.5f - shape(p) * unit, 0.0f, 1.0f);
            if (cover > 0.0f) blend(x, y, paint(p), cover * opacity);
        }
    }
}

void Canvas::paint(const Mask& mask, int left, int top, const Paint& paint, float opacity) {
    for (int my = 0; my < mask.height; ++my) {
        for (int mx = 0; mx < mask.width; ++mx) {
            const int x = left + mx;
            const int y = top + my;
            const float cover = mask.at(mx, my);
            // Mask cells that fall outside the picture are skipped, so a mask may hang over the
            // edges.
            if (cover <= 0.0f || x < 0 || y < 0 || x >= pixel_width() || y >= pixel_height()) continue;
            blend(x, y, paint(world(x, y)), cover * opacity);
        }
    }
}

Canvas Canvas::cropped(int left, int top, int width, int height) const {
    // left, top, width and height are all units; the copy keeps the resolution, so it has r times
    // as many pixels each way.
    Canvas out(width, height, {0, 0, 0, 0}, resolution_);
    const int r = resolution_;
    for (int y = 0; y < out.pixel_height(); ++y)
        for (int x = 0; x < out.pixel_width(); ++x)
            out.pixels_[static_cast<std::size_t>(y * out.pixel_width() + x)] = at(left * r + x, top * r + y);
    return out;
}

sf::Image Canvas::image() const {
    sf::Image out;
    out.create(static_cast<unsigned>(pixel_width()), static_cast<unsigned>(pixel_height()));
    for (int y = 0; y < pixel_height(); ++y) {
        for (int x = 0; x < pixel_width(); ++x) {
            const Colour c = at(x, y);
            out.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                         {to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)});
        }
    }
    return out;
}

bool Canvas::opaque() const {
    // Compares after rounding to bytes, so an alpha just under 1 still counts as opaque.
    return std::all_of(pixels_.begin(), pixels_.end(), [](const Colour& c) { return to_byte(c.a) == 255; });
}

}  // namespace bublarium::pictures
