// Blind random scripts: aiming, shots, pauses, dumps, Escape, other buttons and keys, positions far outside
// the window, now and then a close, with no look at the board. The soak run alternates them with the bot.
#pragma once

#include <random>
#include <vector>

#include "game/input_script.hpp"

namespace bublarium::kit {

// Random aims go anywhere in this box around the window.
constexpr MousePosition wild_least{-300, -200};
constexpr MousePosition wild_most{649, 319};

// A script of inputs spread over frames 0 .. `frames` - 1.
std::vector<ScriptInput> random_script(std::mt19937& random, long long frames);

}  // namespace bublarium::kit
