// How the game maps a ball picture: the whole 24x24 picture is stretched over a hexagon of
// radius 12 with a corner at the top, which is only 20.8 pixels wide.
#pragma once

#include "canvas.hpp"

namespace bublarium::pictures {

constexpr int ball_texture_size = 24;
constexpr Vec ball_texture_centre{12.0f, 12.0f};
// The ball with its dark rim stays within the hexagon's inner radius (10.4): the hexagon's sides
// never cut it, and it shows round with a soft edge.
constexpr float ball_texture_radius = 9.8f;

// An empty, transparent ball picture: the hexagon's corners show the board behind the ball. Its
// view is squeezed so that what is drawn round comes out round in the game.
Canvas ball_texture();

// Draws a ball picture as the game does: on a hexagon, nearest pixel, multiplied by the tint.
void stamp_ball(Canvas& target, const Canvas& texture, Vec centre, float radius, Colour tint);

}  // namespace bublarium::pictures
