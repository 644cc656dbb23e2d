// The panels that stand over a screen (the reset question, the first start's offer): filled, with the
// gold edge of the settings' look.
#pragma once

#include <SFML/Graphics/RenderTarget.hpp>

#include "screens/settings_look.hpp"

namespace bublarium {

// A panel of `width` by `height` field pixels at (`left`, `top`), filled with `fill`, its edge outside.
void draw_edged_panel(sf::RenderTarget& target, float left, float top, float width, float height, LookColour fill);

}  // namespace bublarium
