/*
 * Draws the three marker pictures at their own field sizes: the landing sight, the cannon pointing
 * right and the bounce arrow. marker_pictures pairs each one with its data file. Every shape is
 * painted first grown by one unit in a dark colour and then in its own paint, so a dark rim sets
 * it off from what lies behind.
 */
#include "marker_pictures.hpp"

namespace bublarium::pictures {

namespace {

// The landing marker, centred on its 24x24 picture: a ring with four ticks and a dot.
Canvas landing_marker() {
    Canvas canvas(24, 24);
    const Vec c = {12, 12};
    // The ticks run in from 1.5 units off each edge and cross the ring, which lies 4.5 to 19.5
    // along each axis.
    Field sight = outline(circle(c, 7.5f), 1.0f);
    sight = unite(sight, unite(segment({12, 1.5f}, {12, 6.5f}, 1.0f), segment({12, 17.5f}, {12, 22.5f}, 1.0f)));
    sight = unite(sight, unite(segment({1.5f, 12}, {6.5f, 12}, 1.0f), segment({17.5f, 12}, {22.5f, 12}, 1.0f)));
    sight = unite(sight, circle(c, 1.6f));
    canvas.paint(grown(sight, 1.0f), solid(rgb(20, 20, 30, 0.8f)));
    canvas.paint(sight, radial(c, 12, {{0.0f, rgb(255, 255, 255)}, {1.0f, rgb(255, 235, 150)}}));
    return canvas;
}

// The cannon, pointing right: a round turret with the barrel reaching to the right edge.
Canvas cannon() {
    Canvas canvas(80, 80);
    const Vec c = {40, 40};
    const Colour steel_dark = rgb(40, 46, 58);
    canvas.paint(outline(circle(c, 37.0f), 0.8f), solid(rgb(220, 230, 245)), 0.35f);
    // Twenty-four ticks 15 degrees apart make a full circle of scale marks, on the rim between
    // radii 33.5 and 36.
    for (int tick = 0; tick < 24; ++tick) {
        const Vec dir = turned({1, 0}, 15.0f * static_cast<float>(tick));
        canvas.paint(segment(c + dir * 33.5f, c + dir * 36.0f, 0.5f), solid(rgb(220, 230, 245)), 0.35f);
    }
    // The barrel spans x 39.5 to 78.5 and the muzzle 70 to 79. With the dark rim grown by 1, the
    // muzzle reaches the canvas edge at 80.
    const Field barrel = box({59, 40}, {19.5f, 7.0f}, 1.5f);
    const Field muzzle = box({74.5f, 40}, {4.5f, 9.0f}, 1.5f);
    const Field collar = box({50, 40}, {3.0f, 8.5f}, 1.0f);
    // Both gradients run over y 31 to 49, the muzzle's full height. The shine stripe therefore
    // lies at the same height on barrel, muzzle and collar.
    const Paint tube = linear(
        {0, 31}, {0, 49},
        {{0.0f, rgb(70, 78, 92)}, {0.3f, rgb(225, 232, 242)}, {0.55f, rgb(140, 150, 166)}, {1.0f, rgb(35, 40, 50)}});
    const Paint brass = linear(
        {0, 31}, {0, 49},
        {{0.0f, rgb(120, 80, 20)}, {0.3f, rgb(255, 225, 130)}, {0.6f, rgb(210, 150, 40)}, {1.0f, rgb(90, 55, 10)}});
    canvas.paint(grown(unite(barrel, unite(muzzle, collar)), 1.0f), solid(steel_dark));
    canvas.paint(barrel, tube);
    canvas.paint(muzzle, brass);
    canvas.paint(collar, brass);
    // A dark disc one unit wider than the shaded turret, covering the barrel's inner end and
    // rimming the turret.
    canvas.paint(circle(c, 19.0f), solid(steel_dark));
    canvas.paint(circle(c, 18.0f),
                 radial(c + Vec{-6, -7}, 28,
                        {{0.0f, rgb(235, 240, 248)}, {0.45f, rgb(130, 140, 158)}, {1.0f, rgb(40, 46, 58)}}));
    canvas.paint(outline(circle(c, 12.0f), 1.0f), solid(rgb(210, 150, 40)));
    canvas.paint(circle(c, 5.0f),
                 radial(c + Vec{-1.5f, -1.5f}, 6, {{0.0f, rgb(255, 225, 130)}, {1.0f, rgb(120, 80, 20)}}));
    return canvas;
}

// The bounce marker: its base sits on the wall line at the left edge and it points into the field.
Canvas bounce_marker() {
    Canvas canvas(16, 24);
    // The base at x 1 sits at the left edge. Grown by 0.8 and then 1 more for the rim, the tip
    // reaches 15.6 of the width of 16.
    const Field arrow = grown(polygon({{1.0f, 3.5f}, {13.8f, 12.0f}, {1.0f, 20.5f}}), 0.8f);
    canvas.paint(grown(arrow, 1.0f), solid(rgb(40, 20, 0, 0.85f)));
    canvas.paint(arrow, linear({0, 3}, {0, 21},
                               {{0.0f, rgb(255, 245, 170)}, {0.5f, rgb(255, 190, 40)}, {1.0f, rgb(220, 110, 10)}}));
    // A pale highlight over the upper half of the arrow.
    canvas.paint(polygon({{2.5f, 6.5f}, {9.0f, 11.0f}, {2.5f, 11.0f}}), solid({1, 1, 1, 0.55f}));
    return canvas;
}

}  // namespace

PictureSet marker_pictures() {
    return {
        {DataFile::zderzenie, landing_marker()}, {DataFile::armata, cannon()}, {DataFile::trojkat, bounce_marker()}};
}

}  // namespace bublarium::pictures
