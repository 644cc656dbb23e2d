// The balls of a frame as one list of triangles, drawn with the ball atlas in a single call.
#pragma once

#include <array>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>

namespace bublarium {

struct BallShape;

class BallBatch {
public:
    BallBatch();

    // Appends the hexagon that a 6-point sf::CircleShape with this radius, origin, position,
    // texture rectangle and fill colour would draw; later balls cover earlier ones.
    void add(const BallShape& shape, const sf::IntRect& picture, sf::Color colour);
    // Draws the queued balls and empties the batch, keeping its memory for the next frame.
    void flush(sf::RenderTarget& target, const sf::Texture& atlas);

private:
    static constexpr int corners = 6;

    // Cosine and sine of each corner's angle, as sf::CircleShape computes them.
    std::array<float, corners> cos_;
    std::array<float, corners> sin_;
    sf::VertexArray triangles_;
};

}  // namespace bublarium
