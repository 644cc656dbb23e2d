// The frame in which a shot lands on the full board at k = 498 and a group pops.
#include <benchmark/benchmark.h>

#include "bench/both_scans.hpp"
#include "game/frame.hpp"
#include "kit/boards.hpp"
#include "kit/headless_host.hpp"

namespace bublarium::bench {
namespace {

void landing_frame(benchmark::State& state, const State& prepared, const BoardScans* scans) {
    kit::HeadlessHost host;
    ScriptFeed idle(kit::idle_script());
    long long f = 0;
    for (auto _ : state) {
        // The landing changes the board, so every iteration starts from a copy of the prepared
        // state; both scan sets pay the same copy.
        State s = prepared;
        frame(s, host, idle.take_input(f++), *scans);
        benchmark::DoNotOptimize(s);
    }
}

[[maybe_unused]] const bool registered =
    register_for_both_scans(
        "landing_frame_k498",
        [](benchmark::State& state, const BoardScans* scans) { landing_frame(state, kit::full_board(), scans); }) &&
    register_for_both_scans("landing_frame_flood", [](benchmark::State& state, const BoardScans* scans) {
        landing_frame(state, kit::flood_board(), scans);
    });

}  // namespace
}  // namespace bublarium::bench
