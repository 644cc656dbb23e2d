// Turns the hexagons the ball pass hands over into textured, tinted SFML triangles and draws them.
#pragma once

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include "window/ball_atlas.hpp"
#include "window/ball_batch.hpp"

namespace bublarium {

struct Assets;
struct BallShape;
enum class Tint;

// The red and blue of tinted balls, lighter than pure red and blue, which hardly show on the dark background.
inline const sf::Color red_tint(255, 145, 145);
inline const sf::Color blue_tint(150, 180, 255);

// The colour a ball's picture is multiplied by.
sf::Color fill_colour(Tint tint);

class BallPainter {
public:
    // Needs the textures loaded.
    explicit BallPainter(const Assets& assets);

    // Queues a ball over the ones queued before; flush draws the queue in one call.
    void add(sf::RenderTarget& okno, const BallShape& shape);
    void flush(sf::RenderTarget& okno);
    // The atlas again, after the pictures were loaded at another scale.
    void follow_pictures();

private:
    void draw_outlined(sf::RenderTarget& okno, const BallShape& shape);

    const Assets& assets_;
    BallAtlas atlas_;
    BallBatch batch_;
    // `kolo`, for the outlined ball, set up in full each time, as a fresh shape would be.
    sf::CircleShape kolo_;
};

}  // namespace bublarium
