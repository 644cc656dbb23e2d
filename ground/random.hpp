// The rules' one source of random draws.
#pragma once

#include "ground/random_sequence.hpp"

namespace bublarium {

// One sequence shared by all the rules, seeded where the game starts: the draws and their order are part
// of the rules, so every board a seed builds stays the same. Tools and test bots take their own generators.
void seed_random(unsigned int seed);
// The next draw, in [0, 2^31 - 1].
int draw_random();

// The sequence as it stands, and putting it back: a tool that plays frames on a copy of the state leaves
// the game's own draws where they were.
RandomSequence saved_random();
void restore_random(const RandomSequence& saved);

}  // namespace bublarium
