// Pixels of one surface copied one for one onto another of the same size.
#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

namespace bublarium {

// The pixels of `area` (top row 0, as SFML counts them), to the same place. Through a framebuffer blit
// where OpenGL offers one: in software drawing it costs well under drawing the picture. Else the
// picture is drawn unblended and unfiltered, with the same pixels.
void copy_area(const sf::RenderTexture& from, sf::RenderTarget& onto, const sf::IntRect& area);
// The same pixels drawn as a picture, for contexts without framebuffer blits.
void draw_area(const sf::RenderTexture& from, sf::RenderTarget& onto, const sf::IntRect& area);

}  // namespace bublarium
