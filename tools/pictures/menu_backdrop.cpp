/*
 * Paints the menus' 350 by 350 backdrop in layers: a vertical water gradient, a glow from above
 * the top edge, a faint honeycomb, forty bubbles and two heaps of balls in the lower corners.
 * titled_panel takes a backdrop by value, darkens a framed panel over it and letters a gold title
 * with a dark halo at its top.
 */
#include "menu_backdrop.hpp"

#include "ball_painter.hpp"
#include "honeycomb.hpp"
#include "lettering.hpp"
#include "scatter.hpp"

namespace bublarium::pictures {

namespace {

void ball_heap(Canvas& canvas, Vec corner, float towards_x, int first_colour) {
    // Four balls along the bottom and three above in their gaps, half a cell over and sqrt(3)
    // radii up, as touching balls in a honeycomb lie.
    const Vec cells[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0.5f, -1}, {1.5f, -1}, {2.5f, -1}};
    int colour = first_colour;
    for (const Vec& cell : cells) {
        const float r = 14.0f;
        // A towards_x of -1 mirrors the heap so it grows leftwards from the right corner.
        const Vec at = corner + Vec{cell.x * 2.0f * r * towards_x, cell.y * 1.732f * r};
        const BallLook look = colour_look(colour);
        canvas.paint(circle(at + Vec{2, 3}, r), solid(rgb(0, 10, 30, 0.35f)));
        paint_ball(canvas, at, r, look);
        paint_emblem(canvas, colour_emblem(colour, at + Vec{0.4f, 0.8f}, 5.8f), mix(look.light, {1, 1, 1, 1}, 0.55f),
                     with_alpha(look.dark, 0.8f));
        paint_gloss(canvas, at, r, 0.5f);
        // Cycles through colour codes 1 to 5; a heap starting at 3 gets 3, 4, 5, 1, 2, 3, 4.
        colour = colour % 5 + 1;
    }
}

}  // namespace

Canvas menu_backdrop() {
    Canvas canvas(350, 350);
    canvas.paint(everywhere(), linear({0, 0}, {0, 350},
                                      {{0.0f, rgb(10, 30, 75)}, {0.55f, rgb(20, 70, 130)}, {1.0f, rgb(10, 40, 85)}}));
    canvas.paint(everywhere(),
                 radial({175, -40}, 300, {{0.0f, rgb(120, 200, 255, 0.35f)}, {1.0f, rgb(120, 200, 255, 0.0f)}}));
    canvas.paint(honeycomb(18.0f, 0.6f), solid(rgb(160, 210, 255)), 0.08f);
    for (int i = 0; i < 40; ++i) {
        const Vec at = {350.0f * scatter(i, 61), 350.0f * scatter(i, 62)};
        const float r = 1.5f + 6.0f * scatter(i, 63) * scatter(i, 64);
        canvas.paint(circle(at, r), solid(rgb(200, 235, 255)), 0.1f);
        canvas.paint(outline(circle(at, r), 0.5f), solid(rgb(200, 235, 255)), 0.55f);
        canvas.paint(circle(at + Vec{-0.4f, -0.4f} * r, 0.28f * r), solid({1, 1, 1, 1}), 0.7f);
    }
    // With a radius of 14, the corner balls at x 8 and 342 and y 344 run past the picture's edges.
    ball_heap(canvas, {8, 344}, 1.0f, 1);
    ball_heap(canvas, {342, 344}, -1.0f, 3);
    return canvas;
}

Canvas titled_panel(Canvas backdrop, const TextRaster& font, const std::string& title) {
    // The panel spans 4 to 346 on both axes, leaving a 4-unit border of the backdrop.
    backdrop.paint(box({175, 175}, {171, 171}, 12), solid(rgb(5, 15, 40, 0.82f)));
    backdrop.paint(outline(box({175, 175}, {171, 171}, 12), 0.6f), solid(rgb(130, 180, 240)), 0.7f);
    Lettering lettering;
    lettering.size = 20;
    lettering.fill = linear({0, 10}, {0, 28}, {{0.0f, rgb(255, 245, 190)}, {1.0f, rgb(245, 160, 30)}});
    lettering.halo = rgb(10, 15, 45);
    lettering.halo_width = 1.5f;
    write(backdrop, font, title, lettering, 175, 28, Align::centre);
    return backdrop;
}

}  // namespace bublarium::pictures
