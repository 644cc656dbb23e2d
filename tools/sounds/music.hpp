// The game's two music loops, unscaled.
#pragma once

#include "synth.hpp"

namespace bublarium::sounds {

Mix play_music();
Mix menu_music();

}  // namespace bublarium::sounds
