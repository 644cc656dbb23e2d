// The aiming help's dots and landing ring, and the pointer of aiming by keys, in field pixels.
#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "screens/aim_help.hpp"

namespace bublarium {

void draw_aim_help(sf::RenderTarget& target, const AimHelp& help);
void draw_aim_pointer(sf::RenderTarget& target, FieldPoint point);

}  // namespace bublarium
