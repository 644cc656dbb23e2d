// Makes the samples of any sound of the game, each at its share of full scale.
#pragma once

#include "screens/sound_files.hpp"
#include "synth.hpp"

namespace bublarium::sounds {

Samples make_sound(Sound sound);

}  // namespace bublarium::sounds
