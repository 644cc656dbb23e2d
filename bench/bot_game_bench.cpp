// Whole bot games per second on one core: a round played from its start to its acknowledged end.
#include <benchmark/benchmark.h>

#include "kit/bot_round.hpp"

namespace bublarium::bench {
namespace {

// Plays one whole bot round per iteration at the round given by the benchmark argument; the seed
// is 1, 2, 3 and so on across iterations, so every run plays the same sequence of seeds.
void bot_game(benchmark::State& state, kit::Strength strength) {
    const int round = static_cast<int>(state.range(0));
    unsigned int seed = 1;
    long long won = 0;
    for (auto _ : state) {
        const kit::RoundOutcome game = kit::play_bot_round(round, strength, seed++);
        won += game.result == RoundResult::won ? 1 : 0;
        benchmark::DoNotOptimize(game);
    }
    // kIsRate divides the iteration count by elapsed time, giving games per second; kAvgIterations
    // divides the wins by the iterations, so 3 wins in 4 games reads 0.75.
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["won"] = benchmark::Counter(static_cast<double>(won), benchmark::Counter::kAvgIterations);
}

void greedy_game(benchmark::State& state) { bot_game(state, kit::Strength::Greedy); }
void lookahead_game(benchmark::State& state) { bot_game(state, kit::Strength::LookAhead); }
void planner_game(benchmark::State& state) { bot_game(state, kit::Strength::Planner); }
void player_game(benchmark::State& state) { bot_game(state, kit::Strength::Player); }

// Each strength is timed at rounds 1, 12 and 24, reported in milliseconds.
BENCHMARK(greedy_game)->Arg(1)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(lookahead_game)->Arg(1)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(planner_game)->Arg(1)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);
BENCHMARK(player_game)->Arg(1)->Arg(12)->Arg(24)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bublarium::bench
