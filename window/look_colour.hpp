// The window's colour of a colour the settings' look names.
#pragma once

#include <SFML/Graphics/Color.hpp>

#include "screens/settings_look.hpp"

namespace bublarium {

inline sf::Color sfml_colour(LookColour colour) {
    return sf::Color(static_cast<sf::Uint8>(colour.r), static_cast<sf::Uint8>(colour.g),
                     static_cast<sf::Uint8>(colour.b), static_cast<sf::Uint8>(colour.a));
}

}  // namespace bublarium
