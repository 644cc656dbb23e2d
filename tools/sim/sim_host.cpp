#include "tools/sim/sim_host.hpp"

#include <cassert>
#include <iostream>
#include <utility>

namespace bublarium::sim {

SimHost::SimHost(std::vector<ScriptInput> script, const RoundPack& rounds)
    : script_(std::move(script)), rounds_(rounds) {}

std::ostream& SimHost::console() { return std::cout; }

// Taken as closed at once by its close button: Escape has already set `kontynuacja`, nothing else changes.
void SimHost::main_menu(State&) {}

void SimHost::round_menu(State&) { assert(!"the run ends before a frame that would open the round menu"); }

}  // namespace bublarium::sim
