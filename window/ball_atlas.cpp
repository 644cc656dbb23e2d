#include "window/ball_atlas.hpp"

#include <algorithm>

#include <SFML/Graphics/Image.hpp>

#include "window/assets.hpp"

namespace bublarium {
namespace {

// Each picture sits in a column with a one-pixel frame left and right repeating its edge pixels:
// samples just outside the picture read what the picture's own clamped edge would give, never a
// neighbour. The pictures start at the top and the atlas is as tall as they are, so that vertical
// texture coordinates are the very values the picture's own texture would get.
constexpr unsigned frame = 1;

// A picture shorter than the atlas repeats its bottom row below itself, as a clamp would.
void copy_framed(sf::Image& atlas, const sf::Image& picture, unsigned left) {
    const sf::Vector2u size = picture.getSize();
    for (unsigned y = 0; y < atlas.getSize().y; ++y) {
        for (unsigned x = 0; x < size.x + 2 * frame; ++x) {
            const unsigned from_x = std::min(std::max(x, frame) - frame, size.x - 1);
            atlas.setPixel(left + x, y, picture.getPixel(from_x, std::min(y, size.y - 1)));
        }
    }
}

}  // namespace

BallAtlas::BallAtlas(const Assets& assets) {
    // Column 0 stays white for the untextured balls; columns 1.. hold the pictures in enum order.
    sf::Vector2u largest(1, 1);
    for (int n = 1; n < picture_count; ++n) {
        const sf::Vector2u size = ball_texture(assets, static_cast<Picture>(n))->getSize();
        largest.x = std::max(largest.x, size.x);
        largest.y = std::max(largest.y, size.y);
    }
    const unsigned column = largest.x + 2 * frame;
    sf::Image image;
    image.create(picture_count * column, largest.y, sf::Color::White);

    const sf::IntRect white(frame, 0, static_cast<int>(largest.x), static_cast<int>(largest.y));
    for (int n = 0; n < picture_count; ++n) {
        const sf::Texture* texture = ball_texture(assets, static_cast<Picture>(n));
        if (texture == nullptr || texture->getSize().x == 0 || texture->getSize().y == 0) {
            rects_[n] = white;
            continue;
        }
        const unsigned left = n * column;
        copy_framed(image, texture->copyToImage(), left);
        rects_[n] = sf::IntRect(static_cast<int>(left + frame), 0, static_cast<int>(texture->getSize().x),
                                static_cast<int>(texture->getSize().y));
    }
    texture_.loadFromImage(image);
    // Smoothed as the pictures are: only for windows larger than them.
    texture_.setSmooth(ball_texture(assets, Picture::Kula1)->isSmooth());
}

}  // namespace bublarium
