/*
 * Draws the aiming help on an SFML target in field pixels: each dot of the help's path becomes a
 * square, all queued in one quad array and drawn in a single call, and the landing spot, when
 * there is one, becomes a hollow ring. The keys' aim pointer is a ring made the same way.
 */
#include "window/aim_help_drawing.hpp"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include "screens/aim_look.hpp"
#include "window/look_colour.hpp"

namespace bublarium {
namespace {

// A circle of `radius` about (x, y) with its rim outside it, as the page draws one.
void draw_ring(sf::RenderTarget& target, float x, float y, float radius, LookColour fill, LookColour rim,
               float rim_width) {
    sf::CircleShape ring(radius);
    // The origin at the radius puts the circle's centre, not its bounding box's corner, on (x, y).
    ring.setOrigin(radius, radius);
    ring.setPosition(x, y);
    ring.setFillColor(sfml_colour(fill));
    ring.setOutlineColor(sfml_colour(rim));
    ring.setOutlineThickness(rim_width);
    target.draw(ring);
}

}  // namespace

void draw_aim_help(sf::RenderTarget& target, const AimHelp& help) {
    const sf::Color colour = sfml_colour(aim_help_colour);
    const float half = aim_help_dot_size / 2;
    sf::VertexArray dots(sf::Quads);
    for (const FieldSpot& dot : help.dots) {
        // The corners go round the square in order, as sf::Quads needs; a dot size of 4 at (10,
        // 20) spans 8..12 by 18..22.
        dots.append({{dot.x - half, dot.y - half}, colour});
        dots.append({{dot.x + half, dot.y - half}, colour});
        dots.append({{dot.x + half, dot.y + half}, colour});
        dots.append({{dot.x - half, dot.y + half}, colour});
    }
    target.draw(dots);
    if (help.landing) {
        draw_ring(target, help.landing->x, help.landing->y, aim_help_ring_radius, no_fill, aim_help_colour,
                  aim_help_ring_width);
    }
}

void draw_aim_pointer(sf::RenderTarget& target, FieldPoint point) {
    draw_ring(target, static_cast<float>(point.x), static_cast<float>(point.y), aim_pointer_radius, aim_pointer_fill,
              aim_pointer_colour, aim_pointer_rim);
}

}  // namespace bublarium
