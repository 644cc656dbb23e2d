// Whether the game can reach a display, asked before the window library tries (it aborts without one).
#pragma once

#include <string>

namespace bublarium {

// Empty when an X display opens (its connection then stays open); otherwise what is missing, for a
// one-line message.
std::string missing_display();

}  // namespace bublarium
