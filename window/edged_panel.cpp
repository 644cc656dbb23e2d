/*
 * Draws one filled rectangle in the target's current view, outlined with the shared panel edge
 * colour and width.
 */
#include "window/edged_panel.hpp"

#include <SFML/Graphics/RectangleShape.hpp>

#include "window/look_colour.hpp"

namespace bublarium {

void draw_edged_panel(sf::RenderTarget& target, float left, float top, float width, float height, LookColour fill) {
    sf::RectangleShape back({width, height});
    back.setPosition(left, top);
    back.setFillColor(sfml_colour(fill));
    back.setOutlineColor(sfml_colour(panel_edge));
    back.setOutlineThickness(panel_edge_width);
    target.draw(back);
}

}  // namespace bublarium
