// The headless host of a replay played back: a main menu makes the changes recorded for it, and the game's
// prints go to standard output, as the simulator shows them.
#pragma once

#include <iostream>

#include "history/replay_run.hpp"
#include "kit/headless_host.hpp"

namespace bublarium::kit {

class ReplayHost final : public HeadlessHost {
public:
    ReplayHost(ReplayRun& run, const RoundPack& rounds) : HeadlessHost(std::cout, rounds), run_(run) {}

    void main_menu(State& state) override { run_.main_menu(state); }

private:
    ReplayRun& run_;
};

}  // namespace bublarium::kit
