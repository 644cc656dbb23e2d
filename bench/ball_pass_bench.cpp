// The ball pass over the full board with a host that shows every ball; no scan set takes part.
#include <benchmark/benchmark.h>

#include "bench/hosts.hpp"
#include "game/ball_pass.hpp"
#include "kit/boards.hpp"

namespace bublarium::bench {
namespace {

// Nothing on the prepared board pops, falls or shakes, so the pass leaves it as it was.
void ball_pass_full_board(benchmark::State& state) {
    State s = kit::full_board();
    ShowingHost host;
    for (auto _ : state) {
        ball_pass(s, host);
        benchmark::DoNotOptimize(host.radius_sum());
    }
    state.counters["balls_shown"] =
        benchmark::Counter(static_cast<double>(host.balls()), benchmark::Counter::kAvgIterations);
}

BENCHMARK(ball_pass_full_board);

}  // namespace
}  // namespace bublarium::bench
