// Turns the hexagons the ball pass hands over into textured, tinted SFML triangles and draws them.
#pragma once

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include "window/ball_atlas.hpp"
#include "window/ball_batch.hpp"

namespace bublarium {

struct Assets;
struct BallShape;

class BallPainter {
public:
    // Needs the textures loaded.
    explicit BallPainter(const Assets& assets);

    // Queues a ball over the ones queued before; flush draws the queue in one call.
    void add(sf::RenderTarget& okno, const BallShape& shape);
    void flush(sf::RenderTarget& okno);

private:
    void draw_outlined(sf::RenderTarget& okno, const BallShape& shape);

    const Assets& assets_;
    BallAtlas atlas_;
    BallBatch batch_;
    // `kolo`, for the outlined ball, set up in full each time, as a fresh shape would be.
    sf::CircleShape kolo_;
};

}  // namespace bublarium
