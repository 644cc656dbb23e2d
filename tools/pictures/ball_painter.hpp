// Shaded glossy spheres and the emblems set into them, at any size.
#pragma once

#include "canvas.hpp"

namespace bublarium::pictures {

struct BallLook {
    Colour light;  // the lit upper left
    Colour base;   // the body
    Colour dark;   // the shadow side and the rim
    float gloss = 1.0f;
};

// Game colours 1..5: green, yellow, red, blue, cyan.
BallLook colour_look(int colour);
// Light greys: pictures that the game multiplies by a ball colour.
BallLook tint_look();

void paint_ball(Canvas& canvas, Vec centre, float radius, const BallLook& look);
// The highlight alone, to put back over whatever was painted on the ball.
void paint_gloss(Canvas& canvas, Vec centre, float radius, float strength);
// A shape pressed into the ball: a soft dark edge below and right, then the shape itself.
void paint_emblem(Canvas& canvas, const Field& shape, Colour fill, Colour edge);

// The emblem that tells colour 1..5 apart without seeing the colour.
Field colour_emblem(int colour, Vec centre, float size);

}  // namespace bublarium::pictures
