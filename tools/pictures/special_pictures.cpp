/*
 * Paints the eight special-ball pictures on canvases from ball_texture, centred at
 * ball_texture_centre with ball_texture_radius. The target, pass-through, question and sleeping
 * pictures start from light_ball, a ball painted with tint_look, and add grey ink marks. The
 * universal, ice and egg pictures paint their own colours over a bare texture. special_pictures
 * pairs each picture with its DataFile and needs the TextRaster for the "?" and "z" glyphs.
 */
#include "special_pictures.hpp"

#include <algorithm>
#include <cmath>

#include "ball_painter.hpp"
#include "ball_texture.hpp"
#include "lettering.hpp"
#include "scatter.hpp"

namespace bublarium::pictures {

namespace {

constexpr Vec centre = ball_texture_centre;
constexpr float radius = ball_texture_radius;
// Dark grey, so the game's tint multiplying these pictures leaves the marks dark.
const Colour ink = rgb(70, 70, 74);

Canvas light_ball() {
    const BallLook look = tint_look();
    Canvas canvas = ball_texture();
    paint_ball(canvas, centre, radius, look);
    return canvas;
}

// A rainbow of the five game colours: it turns into whichever colour lands beside it.
Canvas universal() {
    Canvas canvas = ball_texture();
    const Colour hues[] = {rgb(60, 200, 70), rgb(250, 215, 40), rgb(230, 55, 60), rgb(60, 100, 235), rgb(30, 205, 225)};
    canvas.paint(circle(centre, radius), [&](Vec p) {
        // turn maps the angle from (−π, π] onto (0, 5], giving five equal sectors, and the % 5
        // folds turn = 5 back to sector 0. Within a sector the blend weight is 1.6 × fraction −
        // 0.3, clamped to [0, 1]. That gives the pure colour below fraction 0.1875, the pure next
        // colour above 0.8125, and half of each at 0.5.
        const float turn = (std::atan2(p.y - centre.y, p.x - centre.x) + 3.14159265f) / (2.0f * 3.14159265f) * 5.0f;
        const int from = static_cast<int>(turn) % 5;
        return mix(hues[from], hues[(from + 1) % 5], std::clamp((turn - std::floor(turn)) * 1.6f - 0.3f, 0.0f, 1.0f));
    });
    canvas.paint(
        circle(centre, radius),
        radial(
            centre + Vec{-3.5f, -4.5f}, 1.6f * radius,
            {{0.0f, {1, 1, 1, 0.55f}}, {0.45f, {1, 1, 1, 0.0f}}, {0.75f, {0, 0, 0, 0.0f}}, {1.0f, {0, 0, 0, 0.6f}}}));
    canvas.paint(outline(circle(centre, radius), 0.65f), solid(rgb(40, 30, 60)), 0.85f);
    // A plus sign of two thin rounded bars, with a dot of radius 2 at its centre.
    const Field sparkle = unite(box(centre, {0.9f, 4.6f}, 0.9f), box(centre, {4.6f, 0.9f}, 0.9f));
    paint_emblem(canvas, unite(sparkle, circle(centre, 2.0f)), rgb(255, 255, 255), rgb(40, 30, 60, 0.6f));
    paint_gloss(canvas, centre, radius, 0.8f);
    return canvas;
}

Canvas target() {
    Canvas canvas = light_ball();
    // Thin rings, so that the ball's tint, not the ink, makes most of it.
    canvas.paint(outline(circle(centre, 6.9f), 0.9f), solid(ink), 0.85f);
    canvas.paint(outline(circle(centre, 3.7f), 0.85f), solid(ink), 0.85f);
    canvas.paint(circle(centre, 1.5f), solid(ink));
    paint_gloss(canvas, centre, radius, 0.7f);
    return canvas;
}

// Two chevrons pointing up: the next shot goes through.
Canvas pass_through() {
    Canvas canvas = light_ball();
    // Tips at y = 4.6 and 10.4, with arms running 5 px down to each side, so each chevron points
    // up and the second sits 5.8 px below the first.
    for (float top : {4.6f, 10.4f}) {
        const Vec tip = {centre.x, top};
        const Field chevron =
            unite(segment(tip, tip + Vec{-5.0f, 5.0f}, 1.25f), segment(tip, tip + Vec{5.0f, 5.0f}, 1.25f));
        paint_emblem(canvas, chevron, ink, rgb(255, 255, 255, 0.7f));
    }
    // Dashes and gaps are 0.26 radians each, and adding 3.2 (just over π) keeps the angle positive
    // for fmod. A full turn holds about 12.08 periods, so the dash where the angle wraps is cut
    // short.
    canvas.paint(outline(circle(centre, radius - 1.9f), 0.4f), [](Vec p) {
        // A dashed inner ring, as if the ball were not quite solid.
        return std::fmod(std::atan2(p.y - centre.y, p.x - centre.x) + 3.2f, 0.52f) < 0.26f ? rgb(255, 255, 255)
                                                                                           : rgb(0, 0, 0, 0);
    });
    paint_gloss(canvas, centre, radius, 0.6f);
    return canvas;
}

Canvas question(const TextRaster& font) {
    Canvas canvas = light_ball();
    Lettering mark;
    mark.size = 19;
    mark.fill = solid(ink);
    mark.halo = rgb(255, 255, 255, 0.75f);
    mark.halo_width = 0.8f;
    write(canvas, font, "?", mark, 12.5f, 19.0f, Align::centre);
    paint_gloss(canvas, centre, radius, 0.6f);
    return canvas;
}

// A block of ice that hides the ball's colour until a landing beside it thaws it.
Canvas ice() {
    Canvas canvas = ball_texture();
    // Rounded to the ball's outline, so that the hexagon's sides never cut its corners.
    const Field block = intersect(box(centre, {9.6f, 9.6f}, 2.8f), circle(centre, radius));
    // The gradient runs along the diagonal, palest at the upper left, and so does the inset
    // face's.
    canvas.paint(block, linear({3, 3}, {21, 21},
                               {{0.0f, rgb(250, 254, 255)}, {0.5f, rgb(190, 228, 250)}, {1.0f, rgb(130, 185, 225)}}));
    canvas.paint(outline(block, 0.6f), solid(rgb(70, 120, 170)));
    // The inner face is smaller and moved 0.6 px up-left, which leaves a thicker rim at the lower
    // right.
    const Field face = box(centre + Vec{-0.6f, -0.6f}, {6.6f, 6.6f}, 1.8f);
    canvas.paint(face, linear({5, 5}, {19, 19}, {{0.0f, rgb(235, 248, 255)}, {1.0f, rgb(170, 215, 245)}}));
    canvas.paint(outline(face, 0.35f), solid(rgb(255, 255, 255)), 0.8f);
    canvas.paint(segment({7.0f, 15.0f}, {15.5f, 6.5f}, 0.9f), solid({1, 1, 1, 1}), 0.8f);
    canvas.paint(segment({10.0f, 17.0f}, {16.5f, 10.5f}, 0.5f), solid({1, 1, 1, 1}), 0.6f);
    const Field crack = unite(segment({15, 14}, {17.5f, 17.5f}, 0.35f), segment({15, 14}, {18.5f, 12.5f}, 0.35f));
    canvas.paint(crack, solid(rgb(90, 140, 190)), 0.8f);
    return canvas;
}

// The egg is a little narrower at the top.
Field egg(Vec at, float half_width, float half_height) {
    // Each row's x distance is divided by taper = 1 + 0.14 × (y offset / half_height) before the
    // plain ellipse test. Halfway up, the taper is 0.93, so that row is 0.93 times as wide as the
    // ellipse's; halfway down, it is 1.07 times as wide.
    return [=](Vec p) {
        const float taper = 1.0f + 0.14f * (p.y - at.y) / half_height;
        return ellipse(at, half_width, half_height)({at.x + (p.x - at.x) / taper, p.y});
    };
}

Canvas egg_picture(bool cracked) {
    const Colour straw = rgb(120, 80, 40);
    Canvas canvas = ball_texture();
    canvas.paint(circle(centre, radius),
                 radial(centre, radius, {{0.0f, rgb(60, 38, 18)}, {0.7f, straw}, {1.0f, rgb(90, 58, 28)}}));
    // Twelve straws round the nest rim. a is in radians and a × 57.3 in degrees. Each straw starts
    // 2 px inside the rim and runs 4 px roughly across the radius, turned a further 20°.
    for (int i = 0; i < 12; ++i) {
        const float a = scatter(i, 21) * 6.283f;
        const Vec from = centre + turned({radius - 2.0f, 0}, a * 57.3f);
        canvas.paint(segment(from, from + turned({0, 4.0f}, a * 57.3f + 20.0f), 0.35f), solid(rgb(200, 160, 90)), 0.7f);
    }
    const Vec middle = centre + Vec{0, 0.6f};
    const Field shell = egg(middle, 6.4f, 8.6f);
    // A shadow under the shell: the shell moved 0.6, 0.8 px down-right and grown by 0.6.
    canvas.paint(grown(shifted(shell, {0.6f, 0.8f}), 0.6f), solid(rgb(40, 25, 10, 0.7f)));
    canvas.paint(shell, radial(middle + Vec{-2.0f, -3.5f}, 11.0f,
                               {{0.0f, rgb(255, 253, 245)}, {0.5f, rgb(245, 232, 205)}, {1.0f, rgb(190, 160, 120)}}));
    // Nine speckles within ±4.5 px across and ±6.5 px down from the shell's middle, clipped to the
    // shell.
    for (int i = 0; i < 9; ++i) {
        const Vec at = middle + Vec{(scatter(i, 31) - 0.5f) * 9.0f, (scatter(i, 32) - 0.5f) * 13.0f};
        canvas.paint(intersect(circle(at, 0.45f + 0.35f * scatter(i, 33)), shell), solid(rgb(175, 130, 85)), 0.8f);
    }
    if (cracked) {
        // Six segments join the seven zigzag points, with a branch going up from the third point.
        // Both are clipped to the shell, so no line leaves it.
        const Vec zig[] = {{6.2f, 11.5f},  {8.6f, 13.4f},  {10.4f, 10.6f}, {12.6f, 13.6f},
                           {14.6f, 10.8f}, {16.4f, 13.2f}, {18.2f, 11.8f}};
        Field crack = segment(zig[0], zig[1], 0.55f);
        for (int i = 1; i < 6; ++i) crack = unite(crack, segment(zig[i], zig[i + 1], 0.55f));
        canvas.paint(intersect(crack, shell), solid(rgb(90, 55, 25)));
        canvas.paint(intersect(segment({10.4f, 10.6f}, {11.0f, 7.5f}, 0.4f), shell), solid(rgb(90, 55, 25)));
    }
    canvas.paint(ellipse(middle + Vec{-2.2f, -4.2f}, 1.6f, 2.4f), solid({1, 1, 1, 0.8f}));
    return canvas;
}

// Closed eyes and a "z": woken only by a ball of its own colour. The lines are thick enough to read
// in the smallest window.
Canvas sleeping(const TextRaster& font) {
    Canvas canvas = light_ball();
    for (float eye_x : {7.6f, 14.6f}) {
        const Vec eye = {eye_x, 11.0f};
        // The eye ring is cut along the row 0.3 px below the eye's centre, and only one half is
        // kept, as a closed lid.
        const Field lid = intersect(outline(circle(eye, 2.4f), 0.8f), [eye](Vec p) { return eye.y + 0.3f - p.y; });
        canvas.paint(lid, solid(ink));
    }
    canvas.paint(outline(ellipse({11.4f, 16.4f}, 1.5f, 1.0f), 0.55f), solid(ink));
    Lettering z;
    z.size = 10;
    z.fill = solid(ink);
    z.halo = rgb(255, 255, 255, 0.8f);
    z.halo_width = 0.7f;
    write(canvas, font, "z", z, 16.5f, 8.5f, Align::centre);
    paint_gloss(canvas, centre, radius, 0.5f);
    return canvas;
}

}  // namespace

// jajo1 is the cracked egg and jajo2 the whole one.
PictureSet special_pictures(const TextRaster& font) {
    return {{DataFile::uniwersal, universal()},
            {DataFile::target, target()},
            {DataFile::przenikanie, pass_through()},
            {DataFile::pytanie, question(font)},
            {DataFile::lod, ice()},
            {DataFile::jajo1, egg_picture(true)},
            {DataFile::jajo2, egg_picture(false)},
            {DataFile::spanie, sleeping(font)}};
}

}  // namespace bublarium::pictures
