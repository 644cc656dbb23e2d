// The lab's work: every (round, strength, game) job, its seed, and playing them all on several workers.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "board/round_catalogue.hpp"
#include "kit/bot.hpp"
#include "kit/play_round.hpp"

namespace bublarium::lab {

// The lab measures the bot at its first three strengths.
using kit::Strength;
using kit::strength_name;
constexpr int strength_count = kit::lab_strength_count;

struct Job {
    int round = 1;
    Strength strength = Strength::Random;
    int index = 0;
    unsigned int seed = 0;
};

struct Played {
    Job job;
    kit::RoundOutcome game;
};

// Rounds 1..rounds, every strength, `games` each, in that order; each seed from `seed` and the job alone.
std::vector<Job> lab_jobs(int rounds, int games, unsigned int seed);

// Plays every job in `workers` processes (the rules draw from the process's one random sequence, so one process
// plays one game at a time) and returns the games in job order, whatever the number of workers.
// `progress(done, total)` is called in the calling process as games finish. The rounds are those of `rounds`.
std::vector<Played> play_jobs(const std::vector<Job>& jobs, int workers,
                              const std::function<void(std::size_t, std::size_t)>& progress,
                              const RoundPack& rounds = built_in_pack());

}  // namespace bublarium::lab
