// The pictures of pliki/ as the windows draw them. The files hold picture_scale pixels per field
// pixel; a window of a smaller scale loads them smoothed down to its own scale, one set per scale, so
// that each picture pixel covers one window pixel. Larger windows stretch them smoothly.
#pragma once

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "screens/data_files.hpp"

namespace bublarium {

// The pixels per field pixel of the pictures drawn at `drawing_scale`.
int picture_scale_for(int drawing_scale);

// Loads the picture for a window of `drawing_scale`: at picture_scale_for(drawing_scale) pixels per
// field pixel, each pixel the mean of the file's pixels it covers. Drawn pixel for pixel it needs no
// filtering; a larger window gets it smoothed. A lettered picture comes in `language`. A failed load
// leaves the texture empty; SFML reports it on stderr.
void load_picture(sf::Texture& texture, DataFile file, int drawing_scale, Language language = Language::pl);

// Shows `texture`, of `scale` pixels per field pixel, on `sprite` at the size it covers in the field.
void show_picture(sf::Sprite& sprite, const sf::Texture& texture, int scale);
// The sprite's origin in field pixels, for a texture of `scale` pixels per field pixel.
void set_field_origin(sf::Sprite& sprite, float x, float y, int scale);

}  // namespace bublarium
