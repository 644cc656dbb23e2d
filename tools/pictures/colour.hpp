// Colours with straight alpha in 0..1 and the paints that colour a shape point by point.
#pragma once

#include <functional>
#include <vector>

#include "geometry.hpp"

namespace bublarium::pictures {

struct Colour {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

Colour rgb(int r, int g, int b, float alpha = 1);
Colour mix(Colour from, Colour to, float t);
Colour with_alpha(Colour c, float alpha);
// Scales the colour channels: below 1 darkens, above 1 brightens towards white.
Colour shade(Colour c, float factor);

struct Stop {
    float at;
    Colour colour;
};
// Colour at position t of a gradient with stops in increasing order.
Colour along(const std::vector<Stop>& stops, float t);

using Paint = std::function<Colour(Vec)>;

Paint solid(Colour c);
Paint linear(Vec from, Vec to, std::vector<Stop> stops);
Paint radial(Vec centre, float radius, std::vector<Stop> stops);

}  // namespace bublarium::pictures
