// Random input scripts in the simulator's format: aiming, shots, pauses, dumps, Escape, now and then a close.
#pragma once

#include <random>
#include <string>

namespace bublarium::soak {

// A script of inputs spread over frames 0 .. `frames` - 1.
std::string random_script(std::mt19937& random, long long frames);

}  // namespace bublarium::soak
