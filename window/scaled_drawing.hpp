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

// Draws `text` as set up in field pixels: at scale N its characters, outline and origin are N times
// as large and the text is shrunk back by N, which the view undoes.
void draw_text(sf::RenderTarget& target, const sf::Text& text);

// The points joined by a line one field pixel wide.
void draw_guide_line(sf::RenderTarget& target, const sf::Vertex* points, std::size_t count);

}  // namespace bublarium
