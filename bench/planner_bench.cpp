// The planner's decisions per second: every aim of the fan played out on a copy of the game, and the
// next ball after the best few, from the first board of a round.
#include <benchmark/benchmark.h>

#include "game/frame.hpp"
#include "kit/headless_host.hpp"
#include "kit/planner.hpp"
#include "kit/play_round.hpp"
#include "kit/shot_trial.hpp"

namespace bublarium::bench {
namespace {

constexpr int frame_limit = 1000;

// Round `round` with seed 1, its board built and a ball ready in the cannon.
State ready_round(int round) {
    State s = kit::seeded_round(round, 1);
    kit::HeadlessHost host;
    for (int n = 0; n < frame_limit && (n == 0 || !kit::ready_to_shoot(s)); ++n) frame(s, host, {});
    return s;
}

void decision(benchmark::State& state, const kit::PlannerLook& look) {
    const State s = ready_round(static_cast<int>(state.range(0)));
    kit::Planner planner(look, 1);
    for (auto _ : state) benchmark::DoNotOptimize(planner.choose_aim(s));
    state.counters["decisions_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void planner_decision(benchmark::State& state) { decision(state, kit::exact_look()); }
void player_decision(benchmark::State& state) { decision(state, kit::player_look()); }

BENCHMARK(planner_decision)->Arg(1)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(player_decision)->Arg(1)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bublarium::bench
