// The game's font and its 22 pictures, loaded from the folder pliki under the working directory.
#pragma once

#include <array>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "ground/ball_shape.hpp"

namespace bublarium {

struct Assets {
    // Loads the font, then the pictures for a window of `drawing_scale` (see load_picture). Failed
    // loads are not acted on: SFML reports them on stderr and the game runs with empty pictures.
    explicit Assets(int drawing_scale);
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // The pictures again, for a window of another scale; the textures stay where they are.
    void load_pictures(int drawing_scale);

    int drawn_at = 0;  // the scale of the window the pictures are loaded for
    int scale = 0;     // pixels per field pixel of the pictures
    sf::Font font;
    sf::Texture tl, bl, bl2, bl3;
    // The ball pictures by Picture; none for Picture::None.
    std::array<sf::Texture, static_cast<int>(Picture::Spanie) + 1> balls;
    sf::Texture c1;
    sf::Texture a1, tr;
};

// The texture of a ball picture; nullptr for Picture::None.
const sf::Texture* ball_texture(const Assets& assets, Picture picture);

}  // namespace bublarium
