#include "canvas.hpp"

#include <algorithm>
#include <cmath>

namespace bublarium::pictures {

namespace {
sf::Uint8 to_byte(float v) { return static_cast<sf::Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

Colour Canvas::at(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

Vec Canvas::world(int x, int y) const {
    const float px = static_cast<float>(x) + 0.5f;
    return {view_.pivot.x + (px - view_.pivot.x) * view_.squeeze_x, static_cast<float>(y) + 0.5f};
}

void Canvas::blend(int x, int y, Colour c, float cover) {
    const float a = c.a * cover;
    if (a <= 0.0f) return;
    Colour& d = pixels_[static_cast<std::size_t>(y * width_ + x)];
    const float out = a + d.a * (1.0f - a);
    const float keep = d.a * (1.0f - a);
    d = {(c.r * a + d.r * keep) / out, (c.g * a + d.g * keep) / out, (c.b * a + d.b * keep) / out, out};
}

void Canvas::paint(const Field& shape, const Paint& paint, float opacity) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Vec p = world(x, y);
            const float cover = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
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
            if (cover <= 0.0f || x < 0 || y < 0 || x >= width_ || y >= height_) continue;
            blend(x, y, paint(world(x, y)), cover * opacity);
        }
    }
}

Canvas Canvas::cropped(int left, int top, int width, int height) const {
    Canvas out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.pixels_[static_cast<std::size_t>(y * width + x)] = at(left + x, top + y);
    return out;
}

sf::Image Canvas::image(bool opaque) const {
    sf::Image out;
    out.create(static_cast<unsigned>(width_), static_cast<unsigned>(height_));
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const Colour c = at(x, y);
            out.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                         {to_byte(c.r), to_byte(c.g), to_byte(c.b), opaque ? sf::Uint8{255} : to_byte(c.a)});
        }
    }
    return out;
}

}  // namespace bublarium::pictures
