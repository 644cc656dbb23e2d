#include "window/ball_shapes.hpp"

#include "ground/ball_shape.hpp"
#include "window/assets.hpp"

namespace bublarium {

sf::Color fill_colour(Tint tint) {
    switch (tint) {
        case Tint::White: return sf::Color::White;
        case Tint::Green: return sf::Color::Green;
        case Tint::Yellow: return sf::Color::Yellow;
        case Tint::Red: return red_tint;
        case Tint::Blue: return blue_tint;
        case Tint::Cyan: return sf::Color::Cyan;
    }
    return sf::Color::White;
}

BallPainter::BallPainter(const Assets& assets) : assets_(assets), atlas_(assets), kolo_(12, 6) {}

void BallPainter::add(sf::RenderTarget& okno, const BallShape& shape) {
    if (shape.outline) {
        // The queued balls lie under this one.
        flush(okno);
        draw_outlined(okno, shape);
        return;
    }
    batch_.add(shape, atlas_.rect(shape.picture), fill_colour(shape.tint));
}

void BallPainter::flush(sf::RenderTarget& okno) { batch_.flush(okno, atlas_.texture()); }

void BallPainter::follow_pictures() { atlas_ = BallAtlas(assets_); }

// The outline, rare and only on the shot, keeps SFML's own outline drawing.
void BallPainter::draw_outlined(sf::RenderTarget& okno, const BallShape& shape) {
    kolo_.setRadius(shape.radius);
    kolo_.setOrigin(shape.origin_x, shape.origin_y);
    kolo_.setPosition(shape.x, shape.y);
    // Resetting the texture rectangle makes it cover the whole picture, as it does on a fresh shape.
    kolo_.setTexture(ball_texture(assets_, shape.picture), true);
    kolo_.setFillColor(fill_colour(shape.tint));
    kolo_.setOutlineColor(sf::Color::Black);
    kolo_.setOutlineThickness(3);
    okno.draw(kolo_);
}

}  // namespace bublarium
