// The field's background, drawn once into a layer of the surface's pixel size and copied into each
// frame: a copy fills the field more cheaply than the shaded picture, with the same pixels.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>

namespace bublarium {

class SettledBackground {
public:
    // Covers the whole surface with what clearing it to black and drawing `background` through its
    // view gives; the layer is drawn again only when the surface's size, its view's viewport or the
    // picture changes.
    void draw(sf::RenderTarget& surface, const sf::Sprite& background);

private:
    bool settled(const sf::RenderTarget& surface, const sf::Sprite& background) const;

    sf::RenderTexture layer_;
    sf::IntRect drawn_viewport_;
    const sf::Texture* drawn_picture_ = nullptr;
    sf::Vector2f drawn_scale_;
};

}  // namespace bublarium
