// One surface's pixels copied one for one onto another of the same size.
#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>

namespace bublarium {

// Through a framebuffer blit where OpenGL offers one: in software drawing it costs well under drawing
// the picture. Else the picture is drawn unblended and unfiltered, with the same pixels.
void copy_whole(const sf::RenderTexture& from, sf::RenderTarget& onto);

}  // namespace bublarium
