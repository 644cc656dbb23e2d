/*
 * Makes empty ball pictures and draws them the way the game maps them onto hexagons.
 */
#include "ball_texture.hpp"

#include <cmath>

namespace bublarium::pictures {

namespace {
constexpr float hexagon_width_ratio = 0.8660254f;  // half width of the hexagon over its radius
}

Canvas ball_texture() {
    Canvas canvas(ball_texture_size, ball_texture_size);
    canvas.set_view({ball_texture_centre, hexagon_width_ratio});
    return canvas;
}

void stamp_ball(Canvas& target, const Canvas& texture, Vec centre, float radius, Colour tint) {
    const float half_width = radius * hexagon_width_ratio;
    target.paint(hexagon(centre, radius), [&](Vec p) {
        // The hexagon's bounding box maps onto the whole picture. For radius 12 the half width is
        // 10.39, so on a 24-pixel picture the left side gives u = 0, the centre u = 12 and the top
        // corner v = 0.
        const float u = (p.x - centre.x + half_width) / (2.0f * half_width) * static_cast<float>(texture.pixel_width());
        const float v = (p.y - centre.y + radius) / (2.0f * radius) * static_cast<float>(texture.pixel_height());
        const Colour c = texture.at(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)));
        return Colour{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    });
}

}  // namespace bublarium::pictures
