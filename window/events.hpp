// SFML window events in the game's own terms.
#pragma once

#include <SFML/Window/Event.hpp>

#include "game/frame_input.hpp"

namespace bublarium {

Event translate_event(const sf::Event& zdarzenie);

}  // namespace bublarium
