// The game window's size: the cannon's place is worked out from its width.
#pragma once

namespace bublarium {

// The game window and the menu windows are squares this many pixels wide.
constexpr int window_size = 350;

}  // namespace bublarium
