/*
 * Builds the seven ball pictures on empty ball textures. They are five coloured balls with their
 * emblems, the stone ball and the sinking ball, pushed in that order under their data file names.
 */
#include "ball_pictures.hpp"

#include "ball_painter.hpp"
#include "ball_texture.hpp"
#include "scatter.hpp"

namespace bublarium::pictures {

namespace {

// The ball fills the picture as ball_texture.hpp sets it: centre (12, 12) and radius 9.8.
constexpr Vec centre = ball_texture_centre;
constexpr float radius = ball_texture_radius;

Canvas coloured_ball(int colour) {
    const BallLook look = colour_look(colour);
    Canvas canvas = ball_texture();
    paint_ball(canvas, centre, radius, look);
    // The emblem sits slightly right of and below the centre at size 4.6. It is filled with the
    // light colour mixed 55 % toward white and edged with the dark colour at 0.8 alpha.
    paint_emblem(canvas, colour_emblem(colour, centre + Vec{0.4f, 0.8f}, 4.6f), mix(look.light, {1, 1, 1, 1}, 0.55f),
                 with_alpha(look.dark, 0.8f));
    return canvas;
}

// Every ball of a lost board turns to stone.
Canvas stone_ball() {
    // A low gloss of 0.3 keeps the stone matte.
    const BallLook look{rgb(200, 200, 205), rgb(150, 150, 158), rgb(85, 85, 92), 0.3f};
    Canvas canvas = ball_texture();
    paint_ball(canvas, centre, radius, look);
    for (int i = 0; i < 14; ++i) {
        const Vec at = centre + Vec{scatter(i, 1) - 0.5f, scatter(i, 2) - 0.5f} * (1.5f * radius);
        // Specks within 2 pixels of the rim or beyond it are skipped, so none lands on the rim.
        if (length(at - centre) > radius - 2.0f) continue;
        canvas.paint(circle(at, 0.5f + 0.5f * scatter(i, 3)), solid(i % 2 == 0 ? rgb(60, 60, 66) : rgb(190, 190, 196)),
                     0.7f);
    }
    // Three strokes meeting at centre + (-1, 0) make the crack.
    const Field crack = unite(segment(centre + Vec{-6, -5}, centre + Vec{-1, 0}, 0.45f),
                              unite(segment(centre + Vec{-1, 0}, centre + Vec{-2, 5}, 0.45f),
                                    segment(centre + Vec{-1, 0}, centre + Vec{5, 2}, 0.4f)));
    canvas.paint(crack, solid(rgb(30, 30, 34)), 0.9f);
    return canvas;
}

// A ball going down with its board: dark violet with an ashen glow inside.
Canvas sinking_ball() {
    const BallLook look{rgb(235, 200, 255), rgb(175, 120, 220), rgb(100, 60, 130), 0.6f};
    Canvas canvas = ball_texture();
    paint_ball(canvas, centre, radius, look);
    // The glow is centred below and right of the centre and fades to clear at 0.7 radius.
    canvas.paint(circle(centre + Vec{0.5f, 1.5f}, radius * 0.7f),
                 radial(centre + Vec{0.5f, 1.5f}, radius * 0.7f,
                        {{0.0f, rgb(255, 190, 255, 0.7f)}, {1.0f, rgb(160, 80, 200, 0.0f)}}));
    for (int i = 0; i < 8; ++i) {
        const Vec at = centre + Vec{scatter(i, 11) - 0.5f, scatter(i, 12) - 0.5f} * (1.3f * radius);
        canvas.paint(circle(at, 0.55f), solid(rgb(200, 190, 210)), 0.75f);
    }
    return canvas;
}

}  // namespace

PictureSet ball_pictures() {
    PictureSet set;
    for (int colour = 1; colour <= 5; ++colour)
        set.push_back({numbered(DataFile::kula1, colour), coloured_ball(colour)});
    set.push_back({DataFile::kula6, stone_ball()});
    set.push_back({DataFile::kula7, sinking_ball()});
    return set;
}

}  // namespace bublarium::pictures
