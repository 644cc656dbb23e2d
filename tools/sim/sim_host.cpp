#include "tools/sim/sim_host.hpp"

#include <cassert>
#include <iostream>
#include <utility>

namespace bublarium::sim {

SimHost::SimHost(std::vector<ScriptInput> script) : script_(std::move(script)) {}

FrameInput SimHost::take_input(long long frame) {
    FrameInput input;
    for (; next_input_ < script_.size() && script_[next_input_].frame <= frame; ++next_input_) {
        const ScriptInput& line = script_[next_input_];
        if (line.event.type == EventType::MouseMoved) {
            mouse_ = line.mouse;
        }
        input.events.push_back(line.event);
    }
    input.mouse = mouse_;
    return input;
}

std::ostream& SimHost::console() { return std::cout; }

// Taken as closed at once by its close button: Escape has already set `kontynuacja`, nothing else changes.
void SimHost::main_menu(State&) {}

void SimHost::round_menu(State&) { assert(!"the run ends before a frame that would open the round menu"); }

}  // namespace bublarium::sim
