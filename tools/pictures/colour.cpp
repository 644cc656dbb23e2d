/*
 * Builds colours and gradient paints. linear and radial reduce a point to a position t, and along
 * then blends between the two stops on either side of t.
 */
#include "colour.hpp"

#include <algorithm>
#include <utility>

namespace bublarium::pictures {

Colour rgb(int r, int g, int b, float alpha) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, alpha};
}

Colour mix(Colour from, Colour to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Colour with_alpha(Colour c, float alpha) {
    c.a = alpha;
    return c;
}

Colour shade(Colour c, float factor) {
    // Alpha is kept either way. A factor of 1.25 mixes a quarter of the way to white, and any
    // factor from 2 up gives white through mix's clamp.
    if (factor <= 1.0f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
    return mix(c, {1, 1, 1, c.a}, factor - 1.0f);
}

Colour along(const std::vector<Stop>& stops, float t) {
    // Needs at least one stop. A t before the first stop or past the last one gives that end's
    // colour.
    if (t <= stops.front().at) return stops.front().colour;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const float span = stops[i].at - stops[i - 1].at;
            // Two stops at the same position give the later colour, which makes a hard step.
            return mix(stops[i - 1].colour, stops[i].colour, span > 0 ? (t - stops[i - 1].at) / span : 1.0f);
        }
    }
    return stops.back().colour;
}

Paint solid(Colour c) {
    return [=](Vec) { return c; };
}

Paint linear(Vec from, Vec to, std::vector<Stop> stops) {
    const Vec axis = to - from;
    const float span = dot(axis, axis);
    // t is the projection of p on the axis divided by the axis's squared length: 0 at from, 1 at
    // to.
    return [=, stops = std::move(stops)](Vec p) { return along(stops, dot(p - from, axis) / span); };
}

Paint radial(Vec centre, float radius, std::vector<Stop> stops) {
    // t is the distance from the centre in radii, so a stop at 1 falls on the circle of the given
    // radius.
    return [=, stops = std::move(stops)](Vec p) { return along(stops, length(p - centre) / radius); };
}

}  // namespace bublarium::pictures
