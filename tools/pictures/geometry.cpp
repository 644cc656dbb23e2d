/*
 * Builds shapes as signed distance functions that share one sign convention and combines them
 * through minima and maxima of their distances. star and hexagon build corner lists and hand them
 * to polygon. Each combinator wraps its fields in a new lambda that samples them at the point, so
 * a combined field evaluates every part at each point.
 */
#include "geometry.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace bublarium::pictures {

namespace {
constexpr float pi = 3.14159265f;
}

float length(Vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }

float dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }

Vec turned(Vec v, float degrees) {
    const float a = degrees * pi / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // Drawing y grows downwards, so positive degrees turn clockwise on the picture: {0, -1} turned
    // by 90 becomes {1, 0}.
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Field everywhere() {
    // Lies deep enough inside that every pixel of any canvas gets full cover.
    return [](Vec) { return -1.0e6f; };
}

Field circle(Vec centre, float radius) {
    return [=](Vec p) { return length(p - centre) - radius; };
}

Field ellipse(Vec centre, float radius_x, float radius_y) {
    // Close enough to the true distance for edges of a pixel or two.
    return [=](Vec p) {
        const Vec d = p - centre;
        const float k0 = length({d.x / radius_x, d.y / radius_y});
        const float k1 = length({d.x / (radius_x * radius_x), d.y / (radius_y * radius_y)});
        // At the centre k1 is zero, so the nearest edge is taken as the smaller radius away.
        if (k1 < 1e-6f) return -std::min(radius_x, radius_y);
        return k0 * (k0 - 1.0f) / k1;
    };
}

Field box(Vec centre, Vec half_size, float corner_radius) {
    return [=](Vec p) {
        const float qx = std::abs(p.x - centre.x) - half_size.x + corner_radius;
        const float qy = std::abs(p.y - centre.y) - half_size.y + corner_radius;
        const float outside = length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
        // q is how far the point lies beyond the box shrunk by the corner radius; outside a corner
        // this is the distance to a circle, which is why the radius is subtracted again.
        return outside + std::min(std::max(qx, qy), 0.0f) - corner_radius;
    };
}

Field segment(Vec from, Vec to, float half_width) {
    return [=](Vec p) {
        const Vec along = to - from;
        const Vec w = p - from;
        // Clamping t to the segment's ends makes the caps round.
        const float t = std::clamp(dot(w, along) / dot(along, along), 0.0f, 1.0f);
        return length(w - along * t) - half_width;
    };
}

Field polygon(std::vector<Vec> corners) {
    return [v = std::move(corners)](Vec p) {
        // Starts from the squared distance to the first corner, then keeps the smallest squared
        // distance to any edge; the square root is taken once at the end.
        float nearest = dot(p - v[0], p - v[0]);
        float sign = 1.0f;
        // j trails i and starts at the last corner, so the first edge closes the polygon.
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const Vec e = v[j] - v[i];
            const Vec w = p - v[i];
            const Vec b = w - e * std::clamp(dot(w, e) / dot(e, e), 0.0f, 1.0f);
            nearest = std::min(nearest, dot(b, b));
            const bool above = p.y >= v[i].y;
            const bool below = p.y < v[j].y;
            const bool left = e.x * w.y > e.y * w.x;
            // Each edge that the point's horizontal line crosses on the matching side flips the
            // sign, so an odd count leaves a point inside negative.
            if ((above && below && left) || (!above && !below && !left)) sign = -sign;
        }
        return sign * std::sqrt(nearest);
    };
}

Field star(Vec centre, float outer, float inner, int points) {
    std::vector<Vec> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        // Corners alternate outer and inner radius and sit 180/points degrees apart, starting at
        // the top: 5 points give 10 corners 36 degrees apart.
        corners.push_back(centre + turned({0, -radius}, 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    }
    return polygon(std::move(corners));
}

Field hexagon(Vec centre, float radius) {
    std::vector<Vec> corners;
    for (int i = 0; i < 6; ++i) corners.push_back(centre + turned({0, -radius}, 60.0f * static_cast<float>(i)));
    return polygon(std::move(corners));
}

Field unite(Field a, Field b) {
    return [=](Vec p) { return std::min(a(p), b(p)); };
}

Field intersect(Field a, Field b) {
    return [=](Vec p) { return std::max(a(p), b(p)); };
}

Field subtract(Field from, Field cut) {
    // Inside cut, -cut is positive, so that part is removed.
    return [=](Vec p) { return std::max(from(p), -cut(p)); };
}

Field outline(Field shape, float half_width) {
    return [=](Vec p) { return std::abs(shape(p)) - half_width; };
}

Field grown(Field shape, float by) {
    return [=](Vec p) { return shape(p) - by; };
}

Field shifted(Field shape, Vec by) {
    return [=](Vec p) { return shape(p - by); };
}

Field rotated(Field shape, Vec pivot, float degrees) {
    // The point is turned back by the angle before sampling, so the shape appears turned forward
    // by it.
    return [=](Vec p) { return shape(pivot + turned(p - pivot, -degrees)); };
}

}  // namespace bublarium::pictures
