#include "tools/sim/sim_host.hpp"

#include <cassert>
#include <iostream>
#include <utility>

namespace bublarium::sim {

SimHost::SimHost(std::vector<ScriptInput> script) : script_(std::move(script)) {}

void SimHost::begin_frame(long long frame) {
    events_.clear();
    next_event_ = 0;
    for (; next_input_ < script_.size() && script_[next_input_].frame <= frame; ++next_input_) {
        const ScriptInput& input = script_[next_input_];
        if (input.event.type == EventType::MouseMoved) {
            mouse_ = input.mouse;
        }
        events_.push_back(input.event);
    }
}

bool SimHost::poll_event(Event& event) {
    // A closed window reports nothing more, not even the events queued behind the close.
    if (!open_ || next_event_ == events_.size()) {
        return false;
    }
    event = events_[next_event_++];
    return true;
}

std::ostream& SimHost::console() { return std::cout; }

// Taken as closed at once by its close button: Escape has already set `kontynuacja`, nothing else changes.
void SimHost::main_menu(State&) {}

void SimHost::round_menu(State&) { assert(!"the run ends before a frame that would open the round menu"); }

}  // namespace bublarium::sim
