// SFML window events in the game's own terms.
#pragma once

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

#include "screens/app_input.hpp"

namespace bublarium {

// A mouse event carries the field pixel under it.
AppEvent app_event(const sf::RenderWindow& okno, const sf::Event& zdarzenie);

}  // namespace bublarium
