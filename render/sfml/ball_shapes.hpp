// Turns the hexagon the ball pass hands over into a textured, tinted SFML shape and draws it.
#pragma once

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

namespace bublarium {

struct Assets;
struct BallShape;

class BallPainter {
public:
    explicit BallPainter(const Assets& assets);

    void draw(sf::RenderTarget& okno, const BallShape& shape);

private:
    const Assets& assets_;
    // `kolo`, reused for every ball and set up in full each time, as a fresh shape would be.
    sf::CircleShape kolo_;
};

}  // namespace bublarium
