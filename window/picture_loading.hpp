// The pictures of pliki/ as the windows draw them: drawn at picture_scale, smoothed down, with
// mipmaps, for windows of smaller scales, and shown at the size they cover in the field.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "window/data_files.hpp"

namespace bublarium {

// A failed load leaves the texture empty; SFML reports it on stderr.
void load_picture(sf::Texture& texture, DataFile file);
// Readies a texture made in the program, such as the ball atlas, in the same way.
void smooth_picture(sf::Texture& texture);

// Shows `texture` on `sprite` at the size it covers in the field. The sprite's origin, being in the
// picture's own pixels, is set with set_field_origin.
void show_picture(sf::Sprite& sprite, const sf::Texture& texture);
void set_field_origin(sf::Sprite& sprite, float x, float y);

}  // namespace bublarium
