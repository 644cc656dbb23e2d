#include "window/scaled_drawing.hpp"

#include <algorithm>
#include <cmath>

#include <SFML/Graphics/VertexArray.hpp>

namespace bublarium {

int drawing_scale(const sf::RenderTarget& target) {
    const sf::View& view = target.getView();
    const float across = static_cast<float>(target.getViewport(view).width) / view.getSize().x;
    return std::max(1, static_cast<int>(std::lround(across)));
}

sf::Text text_at_scale(const sf::Text& text, int scale) {
    const float by = static_cast<float>(scale);
    sf::Text sharp(text);
    sharp.setCharacterSize(text.getCharacterSize() * static_cast<unsigned int>(scale));
    sharp.setOutlineThickness(text.getOutlineThickness() * by);
    sharp.setOrigin(text.getOrigin() * by);
    // An origin inside the letters, as a centred text has, keeps its share of their width, which
    // hinting changes from scale to scale: the middle stays where the text was centred.
    const sf::FloatRect box = text.getLocalBounds();
    if (text.getOrigin().x != 0 && box.width > 0) {
        const sf::FloatRect sharp_box = sharp.getLocalBounds();
        const float share = (text.getOrigin().x - box.left) / box.width;
        sharp.setOrigin(sharp_box.left + share * sharp_box.width, sharp.getOrigin().y);
    }
    sharp.setScale(text.getScale() / by);
    return sharp;
}

void draw_text(sf::RenderTarget& target, const sf::Text& text) {
    const int scale = drawing_scale(target);
    if (scale == 1) {
        target.draw(text);
        return;
    }
    target.draw(text_at_scale(text, scale));
}

// At scale 1 the line is the one-pixel line OpenGL draws; larger, each piece is a band as wide as a
// field pixel, which a one-pixel line would no longer be.
void draw_guide_line(sf::RenderTarget& target, const sf::Vertex* points, std::size_t count) {
    if (drawing_scale(target) == 1) {
        target.draw(points, count, sf::LineStrip);
        return;
    }
    sf::VertexArray bands(sf::Triangles);
    for (std::size_t n = 1; n < count; ++n) {
        const sf::Vector2f from = points[n - 1].position;
        const sf::Vector2f to = points[n].position;
        const sf::Vector2f along = to - from;
        const float length = std::hypot(along.x, along.y);
        if (length == 0) {
            continue;
        }
        const sf::Vector2f half_width(-along.y / length / 2, along.x / length / 2);
        const sf::Vertex corners[] = {
            {from - half_width, points[n - 1].color},
            {from + half_width, points[n - 1].color},
            {to + half_width, points[n].color},
            {to - half_width, points[n].color},
        };
        for (const int corner : {0, 1, 2, 0, 2, 3}) {
            bands.append(corners[corner]);
        }
    }
    target.draw(bands);
}

}  // namespace bublarium
