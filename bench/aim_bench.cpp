// The aim trace over the full board at a shallow and at a straight-up aim.
#include <benchmark/benchmark.h>

#include "bench/both_scans.hpp"
#include "ground/geometry.hpp"
#include "kit/boards.hpp"

namespace bublarium::bench {
namespace {

// The trace rebuilds the guide from scratch and leaves the board alone, so one copy serves every iteration.
void aim_trace(benchmark::State& state, float angle, const BoardScans* scans) {
    State s = kit::full_board();
    s.stan = angle;
    for (auto _ : state) {
        scans->aim_guide(s);
        benchmark::DoNotOptimize(s.pozx);
    }
}

[[maybe_unused]] const bool registered =
    register_for_both_scans(
        "aim_trace_25deg",
        [](benchmark::State& state, const BoardScans* scans) { aim_trace(state, lowest_aim_right, scans); }) &&
    register_for_both_scans("aim_trace_90deg",
                            [](benchmark::State& state, const BoardScans* scans) { aim_trace(state, 90, scans); });

}  // namespace
}  // namespace bublarium::bench
