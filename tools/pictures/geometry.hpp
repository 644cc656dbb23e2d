// Points and signed distance fields: every shape of the pictures is a field that is
// negative inside, positive outside and measured in pixels, which gives clean anti-aliasing.
#pragma once

#include <functional>
#include <vector>

namespace bublarium::pictures {

struct Vec {
    float x = 0;
    float y = 0;
};

inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, float f) { return {a.x * f, a.y * f}; }
float length(Vec v);
float dot(Vec a, Vec b);
Vec turned(Vec v, float degrees);

using Field = std::function<float(Vec)>;

// The whole picture, for backgrounds and overlays.
Field everywhere();
Field circle(Vec centre, float radius);
Field ellipse(Vec centre, float radius_x, float radius_y);
Field box(Vec centre, Vec half_size, float corner_radius);
Field segment(Vec from, Vec to, float half_width);
Field polygon(std::vector<Vec> corners);
Field star(Vec centre, float outer, float inner, int points);
// Regular hexagon with a corner at the top, as the game draws its balls.
Field hexagon(Vec centre, float radius);

Field unite(Field a, Field b);
Field intersect(Field a, Field b);
Field subtract(Field from, Field cut);
// The band of the given half width around the edge of a shape.
Field outline(Field shape, float half_width);
Field grown(Field shape, float by);
Field shifted(Field shape, Vec by);
Field rotated(Field shape, Vec pivot, float degrees);

}  // namespace bublarium::pictures
