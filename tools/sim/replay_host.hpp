// The simulator's host for a replay: a main menu makes the changes recorded for it.
#pragma once

#include "history/replay_run.hpp"
#include "tools/sim/sim_host.hpp"

namespace bublarium::sim {

class ReplayHost final : public SimHost {
public:
    ReplayHost(ReplayRun& run, const RoundPack& rounds) : SimHost({}, rounds), run_(run) {}

    void main_menu(State& state) override { run_.main_menu(state); }

private:
    ReplayRun& run_;
};

}  // namespace bublarium::sim
