/*
 * Stores the coverage row by row, width values to a row. Reads outside the grid give 0 and writes
 * outside are dropped, which lets widened look past the edges without checks.
 */
#include "mask.hpp"

#include <algorithm>
#include <cmath>

namespace bublarium::pictures {

Mask::Mask(int w, int h) : width(w), height(h), cover(static_cast<std::size_t>(w * h), 0.0f) {}

float Mask::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return cover[static_cast<std::size_t>(y * width + x)];
}

void Mask::raise(int x, int y, float value) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    float& c = cover[static_cast<std::size_t>(y * width + x)];
    c = std::max(c, value);
}

Mask Mask::widened(float radius) const {
    // The reach covers the disc plus its half-unit soft edge. For a radius of 1.5 the reach is 3,
    // and the weight at distance 3 clamps to 0.
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    Mask out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float best = 0.0f;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    // Soft disc edge, so the halo keeps the anti-aliasing of the glyphs.
                    const float weight =
                        std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                    // Taking the maximum, not a sum, keeps the halo's coverage within 0..1.
                    best = std::max(best, at(x + dx, y + dy) * weight);
                }
            }
            out.raise(x, y, best);
        }
    }
    return out;
}

}  // namespace bublarium::pictures
