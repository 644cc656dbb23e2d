// Every ball picture copied into one texture, so that all balls of a frame can share one draw call.
#pragma once

#include <array>

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "ground/ball_shape.hpp"

namespace bublarium {

struct Assets;

class BallAtlas {
public:
    // Copies the loaded ball pictures; needs them loaded first.
    explicit BallAtlas(const Assets& assets);

    const sf::Texture& texture() const { return texture_; }
    // Where the picture lies in the texture, in pixels; a white area for Picture::None and for
    // pictures that failed to load, which SFML draws untextured, in the plain tint.
    const sf::IntRect& rect(Picture picture) const { return rects_[static_cast<int>(picture)]; }

private:
    // Picture::Spanie is the last picture.
    static constexpr int picture_count = static_cast<int>(Picture::Spanie) + 1;

    sf::Texture texture_;
    std::array<sf::IntRect, picture_count> rects_;
};

}  // namespace bublarium
