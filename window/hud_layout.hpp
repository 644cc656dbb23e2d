// Where the HUD's number texts stand and how they look, in field pixels: the game window and the
// renderer of a round's first frame both draw them from here.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include "game/hud_places.hpp"

namespace bublarium {

struct HudTextLook {
    float x;
    float y;
    unsigned int size;
    sf::Color colour;
    bool bold;
    // The dark outline's width around the letters.
    float outline;
    // The distance between lines as a share of the font's own.
    float line_spacing;
};

// Dark outlines keep the texts readable over the balls and the background.
inline const sf::Color outline_colour(10, 10, 20);
constexpr float hud_outline = 1;

// The score's second line sits closer under the first, so that it ends above the window's bottom.
inline const HudTextLook punkty_look{punkty_place.x, punkty_place.y, punkty_place.size, sf::Color(255, 255, 0),
                                     true, hud_outline, 0.8f};
inline const HudTextLook bonusy_look{bonusy_place.x, bonusy_place.y, bonusy_place.size, sf::Color(255, 0, 0),
                                     true, hud_outline, 1};
inline const HudTextLook boom_look{boom_place.x, boom_place.y, boom_place.size, sf::Color(0, 255, 255),
                                   true, hud_outline, 1};

}  // namespace bublarium
