/*
 * Sets up the game window's fixed drawables from the loaded Assets and the starting State.
 * make_scene_objects shades and places the background, ceiling picture, walls and bar, puts the
 * pictures on, and starts the aim-guide line. make_cannon sets up the cannon circle separately.
 * show_scene_pictures can run alone to put pictures loaded at another scale onto the same
 * drawables.
 */
#include "window/scene_objects.hpp"

#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "window/assets.hpp"
#include "window/picture_loading.hpp"

namespace bublarium {
namespace {

// Size and top-left corner, in field pixels.
void make_bar(sf::RectangleShape& bar, float width, float height, float x, float y) {
    bar.setSize({width, height});
    bar.setPosition(x, y);
}

}  // namespace

void show_scene_pictures(SceneObjects& scene, const Assets& assets) {
    show_picture(scene.zderzenie, assets.c1, assets.scale);
    // The landing marker's origin is field point (12, 12) of its picture, so its position is that
    // point.
    set_field_origin(scene.zderzenie, 12, 12, assets.scale);
    show_picture(scene.tlo, assets.tl, assets.scale);
    show_picture(scene.bela, assets.bl, assets.scale);
    for (sf::Sprite& marker : scene.trojkat) {
        show_picture(marker, assets.tr, assets.scale);
        // Each bounce marker is placed and turned about field point (0, 12) of its picture.
        set_field_origin(marker, 0, 12, assets.scale);
    }
    // The shapes stretch their whole picture over themselves, at whatever size it was loaded.
    scene.rectanglex.setTexture(&assets.bl2, true);
    scene.rectangley.setTexture(&assets.bl2, true);
    scene.belka2.setTexture(&assets.bl3, true);
    scene.circle0.setTexture(&assets.a1, true);
}

void make_scene_objects(SceneObjects& scene, const Assets& assets, const State& s) {
    scene.tlo.setColor(background_shade);
    scene.tlo.setPosition(0, 0);
    scene.bela.setPosition(left_wall_x, static_cast<float>(s.poz_belki - ceiling_picture_height));
    // The left bar ends at the left wall, the right bar starts at the right wall, and both span
    // the window's height.
    make_bar(scene.rectanglex, wall_bar_width, window_size, left_wall_x - wall_bar_width, 0);
    make_bar(scene.rectangley, wall_bar_width, window_size, right_wall_x, 0);
    make_bar(scene.belka2, right_wall_x - left_wall_x, wall_bar_width, left_wall_x, field_bar_y);
    show_scene_pictures(scene, assets);
    // Nine vertices: vertex 0 stays at the cannon and 1..8 take the guide's path points. All start
    // at the cannon, in white.
    scene.line = sf::VertexArray(sf::LineStrip, 9);
    for (std::size_t n = 0; n < scene.line.getVertexCount(); ++n) {
        scene.line[n] = sf::Vertex({cannon_x, cannon_y}, sf::Color::White);
    }
}

void make_cannon(SceneObjects& scene, const Assets& assets, const State& s) {
    scene.circle0.setRadius(cannon_radius);
    scene.circle0.setPointCount(cannon_points);
    scene.circle0.setOrigin(cannon_radius, cannon_radius);
    scene.circle0.setTexture(&assets.a1, true);
    scene.circle0.setFillColor(cannon_fill);
    scene.circle0.setOutlineColor(cannon_rim);
    scene.circle0.setOutlineThickness(cannon_rim_thickness);
    // The cannon's centre is the position of ball slot 0.
    scene.circle0.setPosition(s.x[0], s.y[0]);
}

}  // namespace bublarium
