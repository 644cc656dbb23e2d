#include "icon_pictures.hpp"

#include <algorithm>
#include <string>

#include "ball_painter.hpp"
#include "honeycomb.hpp"

namespace bublarium::pictures {

namespace {

// Below this size the emblems and the shot's trail would only blur the balls.
constexpr int detail_size = 48;

struct IconBall {
    Vec centre;  // in units of the icon's size
    float radius;
    int colour;
};

// The game's colour codes, as colour_look() takes them.
constexpr int green = 1;
constexpr int yellow = 2;
constexpr int red = 3;
constexpr int blue = 4;

// Three balls hanging together and a fourth one flying up to join them. Touching balls of a
// honeycomb have their rows sqrt(3) radii apart.
constexpr float cluster_radius = 0.17f;
constexpr float top_row = 0.29f;
constexpr float row_step = cluster_radius * 1.7320508f;
const std::array<IconBall, 4> balls{{
    {{0.5f - cluster_radius, top_row}, cluster_radius, red},
    {{0.5f + cluster_radius, top_row}, cluster_radius, yellow},
    {{0.5f, top_row + row_step}, cluster_radius, blue},
    {{0.25f, 0.79f}, 0.12f, green},
}};

Field tile(float size) { return box(Vec{0.5f, 0.5f} * size, Vec{0.46f, 0.46f} * size, 0.14f * size); }

void paint_tile(Canvas& canvas, float size) {
    const Field shape = tile(size);
    canvas.paint(shape, linear({0, 0}, {0, size}, {{0.0f, rgb(24, 52, 110)}, {1.0f, rgb(70, 150, 210)}}));
    if (size >= detail_size)
        canvas.paint(intersect(shape, honeycomb(0.06f * size, 0.012f * size)), solid({1, 1, 1, 1}), 0.12f);
    canvas.paint(outline(shape, std::max(0.5f, 0.012f * size)), solid(rgb(10, 22, 50)), 0.9f);
}

// Dots from the cannon's place at the bottom up to the flying ball, as the aim guide marks a path.
void paint_trail(Canvas& canvas, float size, const IconBall& shot) {
    const Vec cannon = Vec{0.5f, 0.93f} * size;
    const Vec ball = shot.centre * size;
    for (int dot = 0; dot < 3; ++dot) {
        const float t = 0.45f + 0.25f * static_cast<float>(dot);
        canvas.paint(circle(ball + (cannon - ball) * t, 0.02f * size), solid({1, 1, 1, 1}),
                     0.85f - 0.25f * static_cast<float>(dot));
    }
}

void paint_icon_ball(Canvas& canvas, float size, const IconBall& ball) {
    const Vec centre = ball.centre * size;
    const float radius = ball.radius * size;
    const BallLook look = colour_look(ball.colour);
    paint_ball(canvas, centre, radius, look);
    if (size < detail_size) return;
    paint_emblem(canvas, colour_emblem(ball.colour, centre + Vec{0.04f, 0.07f} * radius, 0.42f * radius),
                 mix(look.light, {1, 1, 1, 1}, 0.55f), with_alpha(look.dark, 0.8f));
}

Canvas icon(int size) {
    const float s = static_cast<float>(size);
    Canvas canvas(size, size, {0, 0, 0, 0}, 1);
    paint_tile(canvas, s);
    if (size >= detail_size) paint_trail(canvas, s, balls.back());
    for (const IconBall& ball : balls) paint_icon_ball(canvas, s, ball);
    return canvas;
}

}  // namespace

std::vector<IconFile> icon_pictures() {
    std::vector<IconFile> set;
    for (int size : icon_sizes) {
        const std::string side = std::to_string(size);
        set.push_back({side + "x" + side + "/apps/bublarium.png", icon(size)});
    }
    return set;
}

}  // namespace bublarium::pictures
