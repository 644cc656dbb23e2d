// The fixed drawables of the game window: sprites, bars, the cannon and the aim-guide line.
#pragma once

#include <array>
#include <cstddef>

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/VertexArray.hpp>

namespace bublarium {

// The background picture is shown darkened to this shade, so the balls stand out against it.
inline const sf::Color background_shade(50, 50, 50, 250);

// The cannon: its picture on a circle, lightened and see-through, with a thin red rim.
constexpr float cannon_radius = 40;
constexpr std::size_t cannon_points = 100;
inline const sf::Color cannon_fill(250, 250, 250, 160);
inline const sf::Color cannon_rim = sf::Color::Red;
constexpr float cannon_rim_thickness = 1;

struct State;
struct Assets;

struct SceneObjects {
    sf::Sprite zderzenie;
    sf::Sprite tlo;
    sf::Sprite bela;
    std::array<sf::Sprite, 5> trojkat;  // trojkat1 .. trojkat5
    sf::RectangleShape rectanglex;
    sf::RectangleShape rectangley;
    sf::RectangleShape belka2;
    sf::CircleShape circle0;
    sf::VertexArray line;
};

// Everything but the cannon, which needs the cannon slot placed by the opened window.
void make_scene_objects(SceneObjects& scene, const Assets& assets, const State& s);
// The pictures on the drawables, again after they were loaded at another scale.
void show_scene_pictures(SceneObjects& scene, const Assets& assets);
void make_cannon(SceneObjects& scene, const Assets& assets, const State& s);

}  // namespace bublarium
