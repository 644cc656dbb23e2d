#include "window/scene_objects.hpp"

#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "window/assets.hpp"

namespace bublarium {
namespace {

void make_bar(sf::RectangleShape& bar, const sf::Texture& texture, float width, float height, float x, float y) {
    bar.setSize({width, height});
    bar.setTexture(&texture);
    bar.setPosition(x, y);
}

}  // namespace

void make_scene_objects(SceneObjects& scene, const Assets& assets, const State& s) {
    scene.zderzenie.setTexture(assets.c1);
    scene.zderzenie.setOrigin(12, 12);
    scene.tlo.setTexture(assets.tl);
    scene.tlo.setColor(background_shade);
    scene.tlo.setPosition(0, 0);
    scene.bela.setTexture(assets.bl);
    scene.bela.setPosition(left_wall_x, static_cast<float>(s.poz_belki - ceiling_picture_height));
    for (sf::Sprite& marker : scene.trojkat) {
        marker.setTexture(assets.tr);
        marker.setOrigin(0, 12);
    }
    make_bar(scene.rectanglex, assets.bl2, wall_bar_width, window_size, left_wall_x - wall_bar_width, 0);
    make_bar(scene.rectangley, assets.bl2, wall_bar_width, window_size, right_wall_x, 0);
    make_bar(scene.belka2, assets.bl3, right_wall_x - left_wall_x, wall_bar_width, left_wall_x, field_bar_y);
    scene.line = sf::VertexArray(sf::LineStrip, 9);
    for (std::size_t n = 0; n < scene.line.getVertexCount(); ++n) {
        scene.line[n] = sf::Vertex({cannon_x, cannon_y}, sf::Color::White);
    }
}

void make_cannon(SceneObjects& scene, const Assets& assets, const State& s) {
    scene.circle0.setRadius(cannon_radius);
    scene.circle0.setPointCount(cannon_points);
    scene.circle0.setOrigin(cannon_radius, cannon_radius);
    scene.circle0.setTexture(&assets.a1);
    scene.circle0.setFillColor(cannon_fill);
    scene.circle0.setOutlineColor(cannon_rim);
    scene.circle0.setOutlineThickness(cannon_rim_thickness);
    scene.circle0.setPosition(s.x[0], s.y[0]);
}

}  // namespace bublarium
