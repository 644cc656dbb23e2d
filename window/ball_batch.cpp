#include "window/ball_batch.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ground/ball_shape.hpp"
#include "ground/state.hpp"

namespace bublarium {

BallBatch::BallBatch() : triangles_(sf::Triangles) {
    // The same float steps as sf::CircleShape::getPoint, so that the corners land on the same bits.
    const float pi = 3.141592654f;
    for (std::size_t n = 0; n < corners; ++n) {
        const float angle = static_cast<float>(n * 2) * pi / static_cast<float>(corners) - pi / 2;
        cos_[n] = std::cos(angle);
        sin_[n] = std::sin(angle);
    }
    // Room for a ball in every slot, so that drawing a frame never allocates.
    triangles_.resize(static_cast<std::size_t>(slot_count) * corners * 3);
    triangles_.clear();
}

void BallBatch::add(const BallShape& shape, const sf::IntRect& picture, sf::Color colour) {
    // Local corners and their bounding box, computed as sf::Shape::update does.
    const float r = shape.radius;
    std::array<sf::Vector2f, corners> local;
    for (int n = 0; n < corners; ++n) {
        local[n] = {r + cos_[n] * r, r + sin_[n] * r};
    }
    float left = local[0].x, right = local[0].x, top = local[0].y, bottom = local[0].y;
    for (const sf::Vector2f& p : local) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    const float width = right - left;
    const float height = bottom - top;
    const sf::Vector2f centre(left + width / 2, top + height / 2);
    // Without rotation or scale the shape's transform is this translation.
    const sf::Vector2f shift(-shape.origin_x + shape.x, -shape.origin_y + shape.y);

    // The picture rectangle spans the corners' bounding box.
    const auto vertex = [&](sf::Vector2f p) {
        const float x_ratio = width > 0 ? (p.x - left) / width : 0;
        const float y_ratio = height > 0 ? (p.y - top) / height : 0;
        const sf::Vector2f texture(picture.left + picture.width * x_ratio, picture.top + picture.height * y_ratio);
        return sf::Vertex(p + shift, colour, texture);
    };
    const sf::Vertex middle = vertex(centre);
    std::array<sf::Vertex, corners> rim;
    for (int n = 0; n < corners; ++n) {
        rim[n] = vertex(local[n]);
    }
    // The fan of sf::Shape, one triangle per side.
    for (int n = 0; n < corners; ++n) {
        triangles_.append(middle);
        triangles_.append(rim[n]);
        triangles_.append(rim[(n + 1) % corners]);
    }
}

void BallBatch::flush(sf::RenderTarget& target, const sf::Texture& atlas) {
    if (triangles_.getVertexCount() > 0) {
        target.draw(triangles_, &atlas);
        triangles_.clear();
    }
}

}  // namespace bublarium
