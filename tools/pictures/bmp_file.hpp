// BMP files that keep their alpha: 32 bits a pixel with an alpha mask, which SFML's own BMP writer,
// at 24 bits, drops.
#pragma once

#include <string>

#include <SFML/Graphics/Image.hpp>

namespace bublarium::pictures {

// False when the file cannot be written.
bool save_bmp_with_alpha(const sf::Image& image, const std::string& path);

}  // namespace bublarium::pictures
