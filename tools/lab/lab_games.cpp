/*
 * Builds the lab's job list, each job seeded from the run seed and its own round, strength and
 * index, and plays the jobs in forked workers. The workers write fixed-size Records into one
 * shared pipe. The parent files each Record under its job number, so results come back in job
 * order for any worker count, and it reaps every child before accepting the run.
 */
#include "tools/lab/lab_games.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "kit/bot_round.hpp"

namespace bublarium::lab {
namespace {

// One finished game as a worker reports it: small enough that a pipe write never interleaves.
struct Record {
    std::uint32_t job = 0;
    kit::RoundOutcome game;
};

// Spreads the bits of the job's numbers over the whole seed, so neighbouring jobs play unrelated games.
std::uint64_t mix(std::uint64_t z) {
    z += 0x9e3779b97f4a7c15ULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Worker 1 of 3 plays jobs 1, 4, 7 and so on. A short write ends the process with status 1, which
// the parent counts as a failure.
void play_share(const std::vector<Job>& jobs, const RoundPack& rounds, int worker, int workers, int out) {
    for (std::size_t j = static_cast<std::size_t>(worker); j < jobs.size(); j += static_cast<std::size_t>(workers)) {
        Record record;
        record.job = static_cast<std::uint32_t>(j);
        record.game = kit::play_bot_round(jobs[j].round, jobs[j].strength, jobs[j].seed, rounds);
        if (write(out, &record, sizeof record) != static_cast<ssize_t>(sizeof record)) _exit(1);
    }
}

}  // namespace

std::vector<Job> lab_jobs(int rounds, int games, unsigned int seed) {
    std::vector<Job> jobs;
    for (int round = 1; round <= rounds; ++round) {
        for (int strength = 0; strength < strength_count; ++strength) {
            for (int index = 0; index < games; ++index) {
                // The seed starts at 0 and is set below. With S strengths and G games, this job
                // lands at position ((round - 1) * S + strength) * G + index.
                Job job{round, static_cast<Strength>(strength), index, 0};
                const std::uint64_t key =
                    mix(mix(mix(mix(seed) ^ static_cast<std::uint64_t>(round)) ^ static_cast<std::uint64_t>(strength)) ^
                        static_cast<std::uint64_t>(index));
                // Only the high 32 bits of the mixed key become the game's seed.
                job.seed = static_cast<unsigned int>(key >> 32);
                jobs.push_back(job);
            }
        }
    }
    return jobs;
}

std::vector<Played> play_jobs(const std::vector<Job>& jobs, int workers,
                              const std::function<void(std::size_t, std::size_t)>& progress, const RoundPack& rounds) {
    std::vector<Played> played(jobs.size());
    for (std::size_t j = 0; j < jobs.size(); ++j) played[j].job = jobs[j];
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) {
        std::perror("bublarium-lab: pipe");
        std::exit(1);
    }
    std::vector<pid_t> children;
    for (int worker = 0; worker < workers; ++worker) {
        const pid_t child = fork();
        if (child < 0) {
            std::perror("bublarium-lab: fork");
            std::exit(1);
        }
        // The child closes the read end and leaves with _exit, which skips atexit handlers and
        // stdio flushing, so output buffered before the fork is not written twice.
        if (child == 0) {
            close(pipe_ends[0]);
            play_share(jobs, rounds, worker, workers, pipe_ends[1]);
            _exit(0);
        }
        children.push_back(child);
    }
    // The parent must close its own write end, or read would never see end of file and would block
    // if a worker died early.
    close(pipe_ends[1]);
    std::size_t done = 0;
    Record record;
    while (done < jobs.size() && read(pipe_ends[0], &record, sizeof record) == static_cast<ssize_t>(sizeof record)) {
        played[record.job].game = record.game;
        progress(++done, jobs.size());
    }
    close(pipe_ends[0]);
    // The run fails if fewer records than jobs arrived, or if any child ended by a signal or with
    // a nonzero status.
    bool failed = done < jobs.size();
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed) {
        std::cerr << "bublarium-lab: a worker stopped before its games were played\n";
        std::exit(1);
    }
    return played;
}

}  // namespace bublarium::lab
