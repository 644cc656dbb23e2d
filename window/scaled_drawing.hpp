// Drawing that follows the scale at which a surface shows the field: every text of the windows goes
// through draw_text, so that its letters are rasterised at the size they cover on the screen, never
// as an enlarged bitmap; and the aim guide's line keeps the width of a field pixel.
#pragma once

#include <cstddef>

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Vertex.hpp>

namespace bublarium {

// Screen pixels per field pixel under the target's current view, at least 1.
int drawing_scale(const sf::RenderTarget& target);

// `text`, set up in field pixels, as drawn at scale N: its characters, outline and origin N times as
// large and the text shrunk back by N, which the view undoes.
sf::Text text_at_scale(const sf::Text& text, int scale);

// Draws `text` as set up in field pixels, rasterised at the target's scale.
void draw_text(sf::RenderTarget& target, const sf::Text& text);

// The points joined by a line one field pixel wide.
void draw_guide_line(sf::RenderTarget& target, const sf::Vertex* points, std::size_t count);

}  // namespace bublarium
