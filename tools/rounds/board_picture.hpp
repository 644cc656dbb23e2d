// A round's first frame drawn in software from the pictures and the font in pliki/, laid out as the game
// window lays it out: the background, the cannon, the walls, the ceiling, the field's bar, the HUD texts
// and the balls, without a display.
#pragma once

#include <array>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "ground/ball_shape.hpp"
#include "ground/state.hpp"
#include "tools/rounds/hud_lettering.hpp"

namespace bublarium::rounds {

struct ScenePictures {
    sf::Image tlo;
    sf::Image belka;
    sf::Image belka2;
    sf::Image belka3;
    sf::Image armata;
    std::array<sf::Image, static_cast<int>(Picture::Spanie) + 1> balls;  // none for Picture::None
    HudFont czcionka;
};

// False, with every picture (or the font) that could not be read named on standard error.
bool read_scene_pictures(ScenePictures& pictures);

// `s` after the round's first frame, `balls` as that frame handed them over.
sf::Image draw_first_frame(const State& s, const std::vector<BallShape>& balls, const ScenePictures& pictures);

}  // namespace bublarium::rounds
