/*
 * Paints a ball in layers: a gradient body lit from the upper left, a faint light crescent, a dark
 * rim, then the gloss on top. Emblems are separate shapes, pressed in over a shifted dark copy.
 */
#include "ball_painter.hpp"

namespace bublarium::pictures {

// Any colour outside 1..4 gets the cyan look of colour 5.
BallLook colour_look(int colour) {
    switch (colour) {
        case 1: return {rgb(180, 255, 150), rgb(55, 190, 60), rgb(10, 85, 25)};
        case 2: return {rgb(255, 252, 190), rgb(250, 210, 30), rgb(165, 100, 0)};
        case 3: return {rgb(255, 170, 160), rgb(240, 80, 85), rgb(150, 30, 40)};
        case 4: return {rgb(180, 210, 255), rgb(90, 140, 250), rgb(40, 70, 180)};
        default: return {rgb(185, 252, 255), rgb(25, 200, 220), rgb(0, 90, 120)};
    }
}

BallLook tint_look() { return {rgb(255, 255, 255), rgb(235, 235, 235), rgb(170, 170, 170)}; }

void paint_ball(Canvas& canvas, Vec centre, float radius, const BallLook& look) {
    const Field body = circle(centre, radius);
    // The gradient is centred here, about 0.55 radius from the centre, and runs 1.55 radius, just
    // far enough for its dark end to meet the opposite rim.
    const Vec lit = centre + Vec{-0.35f, -0.42f} * radius;
    canvas.paint(
        body,
        radial(lit, 1.55f * radius,
               {{0.0f, look.light}, {0.42f, look.base}, {0.8f, mix(look.base, look.dark, 0.55f)}, {1.0f, look.dark}}));
    // Light bouncing back from below keeps the shadow side from going flat.
    const Field reflected =
        subtract(circle(centre, radius * 0.86f), circle(centre + Vec{-0.1f, -0.2f} * radius, radius * 0.9f));
    // The 0.86 circle minus a 0.9 circle shifted up and left leaves a thin crescent on the lower
    // right.
    canvas.paint(reflected, solid(look.light), 0.28f);
    // The rim comes after the crescent so the crescent never covers it, and the gloss comes last
    // to stay above everything.
    canvas.paint(outline(body, radius * 0.06f), solid(look.dark), 0.85f);
    paint_gloss(canvas, centre, radius, look.gloss);
}

void paint_gloss(Canvas& canvas, Vec centre, float radius, float strength) {
    const Vec spot = centre + Vec{-0.3f, -0.43f} * radius;
    // A flattened ellipse tilted by 35 degrees fades from 0.95 white to clear, with a small solid
    // dot further up and left; both are painted at `strength`.
    const Field highlight = rotated(ellipse(spot, 0.44f * radius, 0.27f * radius), spot, -35.0f);
    canvas.paint(highlight, radial(spot, 0.46f * radius, {{0.0f, {1, 1, 1, 0.95f}}, {1.0f, {1, 1, 1, 0.0f}}}),
                 strength);
    canvas.paint(circle(centre + Vec{-0.42f, -0.5f} * radius, 0.09f * radius), solid({1, 1, 1, 1}), strength);
}

void paint_emblem(Canvas& canvas, const Field& shape, Colour fill, Colour edge) {
    // The edge copy is moved 0.5 right and 0.7 down and grown by 0.6, so once the shape covers it,
    // it only shows below and to the right.
    canvas.paint(grown(shifted(shape, {0.5f, 0.7f}), 0.6f), solid(edge));
    canvas.paint(shape, solid(fill));
}

Field colour_emblem(int colour, Vec centre, float size) {
    const float s = size;
    // Points are in units of `size` around `centre`.
    switch (colour) {
        case 1:  // triangle
            return grown(
                polygon({centre + Vec{0, -0.95f} * s, centre + Vec{0.85f, 0.55f} * s, centre + Vec{-0.85f, 0.55f} * s}),
                0.12f * s);
        case 2:  // star
            return star(centre + Vec{0, 0.06f} * s, 1.12f * s, 0.48f * s, 5);
        case 3:  // heart
            return unite(unite(circle(centre + Vec{-0.45f, -0.3f} * s, 0.5f * s),
                               circle(centre + Vec{0.45f, -0.3f} * s, 0.5f * s)),
                         polygon({centre + Vec{-0.93f, -0.15f} * s, centre + Vec{0.93f, -0.15f} * s,
                                  centre + Vec{0, 0.95f} * s}));
        case 4:  // diamond
            return rotated(box(centre, Vec{0.68f, 0.68f} * s, 0.15f * s), centre, 45.0f);
        default:  // drop
            return unite(
                circle(centre + Vec{0, 0.32f} * s, 0.62f * s),
                polygon({centre + Vec{0, -1.0f} * s, centre + Vec{0.6f, 0.22f} * s, centre + Vec{-0.6f, 0.22f} * s}));
    }
}

}  // namespace bublarium::pictures
