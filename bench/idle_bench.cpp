// Idle running frames on round 2 with the simulator's host: one frame at a time, and the
// simulator's own loop from the round build on, counted in frames per second.
#include <benchmark/benchmark.h>

#include "bench/both_scans.hpp"
#include "game/frame.hpp"
#include "kit/boards.hpp"
#include "kit/headless_host.hpp"

namespace bublarium::bench {
namespace {

constexpr long long sim_frames = 10000;

// An idle frame changes only counters that cycle, so the frames run on one state.
void idle_frame(benchmark::State& state, const BoardScans* scans) {
    State s = kit::idle_round_two();
    kit::HeadlessHost host;
    ScriptFeed idle(kit::idle_script());
    long long f = 0;
    for (auto _ : state) {
        frame(s, host, idle.take_input(f++), *scans);
        benchmark::DoNotOptimize(s);
    }
}

// As bublarium-sim --round 2 runs it with the script "0 mouse 350 330", for `sim_frames` frames.
void sim_frames_per_second(benchmark::State& state, const BoardScans* scans) {
    long long frames = 0;
    for (auto _ : state) {
        State s = kit::chosen_round_two();
        kit::HeadlessHost host;
        ScriptFeed idle(kit::idle_script());
        for (long long f = 0; f < sim_frames && !round_menu_due(s); ++f, ++frames) {
            frame(s, host, idle.take_input(f), *scans);
        }
        benchmark::DoNotOptimize(s);
    }
    state.SetItemsProcessed(frames);
}

[[maybe_unused]] const bool registered = register_for_both_scans("idle_frame_round2", idle_frame) &&
                                         register_for_both_scans("sim_10k_frames_round2", sim_frames_per_second);

}  // namespace
}  // namespace bublarium::bench
