// The part of the screen a window may take: the desktop less the panels, as the window manager says it.
#pragma once

#include <SFML/Graphics/Rect.hpp>

namespace bublarium {

// The current desktop's work area from the window manager (_NET_WORKAREA); the whole screen where no
// window manager says one.
sf::IntRect work_area();

}  // namespace bublarium
