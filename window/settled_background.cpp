/*
 * Keeps the shaded background in a render texture the size of the surface. The texture is drawn
 * again only when settled finds that the size, the view's viewport, the texture or the sprite's
 * scale differs from the last drawing. Every frame then copies just the field's area from the
 * layer onto the surface.
 */
#include "window/settled_background.hpp"

#include "window/frame_copy.hpp"

namespace bublarium {

// The texture is compared by its address and the scale by value.
bool SettledBackground::settled(const sf::RenderTarget& surface, const sf::Sprite& background) const {
    return layer_.getSize() == surface.getSize() && drawn_viewport_ == surface.getViewport(surface.getView()) &&
           drawn_picture_ == background.getTexture() && drawn_scale_ == background.getScale();
}

void SettledBackground::draw(sf::RenderTarget& surface, const sf::Sprite& background) {
    if (!settled(surface, background)) {
        const sf::Vector2u size = surface.getSize();
        if (layer_.getSize() != size) {
            // The layer is created anew only when the size differs; a viewport or picture change
            // reuses it.
            layer_.create(size.x, size.y);
        }
        layer_.setView(surface.getView());
        layer_.clear(sf::Color::Black);
        layer_.draw(background);
        layer_.display();
        drawn_viewport_ = surface.getViewport(surface.getView());
        drawn_picture_ = background.getTexture();
        drawn_scale_ = background.getScale();
    }
    const sf::IntRect field = surface.getViewport(surface.getView());
    const sf::Vector2u size = surface.getSize();
    // When the field fills the whole surface the copy covers every pixel, so no clear is needed.
    if (field != sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y))) {
        // Full screen: clearing the black bands beside the field costs a fraction of copying them.
        surface.clear(sf::Color::Black);
    }
    copy_area(layer_, surface, field);
}

}  // namespace bublarium
