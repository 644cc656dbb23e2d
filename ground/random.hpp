// The rules' one source of random draws.
#pragma once

#include <cstdlib>

namespace bublarium {

// C's rand(), seeded with srand() where the game starts: the draws and their order are part of the
// rules, so every board a seed builds stays the same. Tools and test bots take their own generators.
inline int draw_random() { return std::rand(); }

}  // namespace bublarium
