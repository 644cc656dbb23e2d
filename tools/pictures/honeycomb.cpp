/*
 * Gives the signed distance to the walls of an endless grid of pointy-top hexagons. It finds the
 * cell that holds the point and measures how far the point lies from that cell's border.
 */
#include "honeycomb.hpp"

#include <algorithm>
#include <cmath>

namespace bublarium::pictures {

Field honeycomb(float cell_radius, float half_width) {
    const float root3 = std::sqrt(3.0f);
    return [=](Vec p) {
        // Axial coordinates of the point, rounded to the nearest cell centre.
        const float q = (root3 / 3.0f * p.x - p.y / 3.0f) / cell_radius;
        const float r = (2.0f / 3.0f * p.y) / cell_radius;
        float cx = std::round(q);
        float cz = std::round(r);
        const float cy = std::round(-q - r);
        const float dx = std::abs(cx - q);
        const float dy = std::abs(cy + q + r);
        const float dz = std::abs(cz - r);
        // Rounding each cube coordinate separately can break x + y + z = 0, so the coordinate that
        // moved most is recomputed from the other two.
        if (dx > dy && dx > dz)
            cx = -cy - cz;
        else if (dz >= dy)
            cz = -cx - cy;
        const Vec centre = {cell_radius * root3 * (cx + cz / 2.0f), cell_radius * 1.5f * cz};
        const Vec d = p - centre;
        const float inner = cell_radius * root3 / 2.0f;
        // The largest projection on the three side normals is the hexagonal distance, which equals
        // inner exactly on the cell's border.
        const float from_centre = std::max(
            {std::abs(d.x), std::abs(0.5f * d.x + 0.8660254f * d.y), std::abs(-0.5f * d.x + 0.8660254f * d.y)});
        return std::abs(inner - from_centre) - half_width;
    };
}

}  // namespace bublarium::pictures
