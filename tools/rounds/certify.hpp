// Whether each round of a pack can be won: the strongest bot plays it over seeds until it wins, and the
// won game is kept as a replay that plays back in the game and the simulator.
#pragma once

#include <optional>
#include <string>

#include "board/round_catalogue.hpp"
#include "history/replay.hpp"

namespace bublarium::rounds {

// Seeds tried per round unless --tries says otherwise: enough for every built-in round, bounded for a
// pack of rounds that cannot be won.
constexpr int default_certify_tries = 20;
// A thousand seeds without a win say the round is not winnable by the bot; more only burns hours.
constexpr int most_certify_tries = 1000;

// The first win of a round by the planner, with its replay.
struct Certificate {
    unsigned int seed = 0;
    int shots = 0;
    Replay replay;
};

// Round `round` of `pack` played by the planner with seeds 1..tries until it wins; `header` names the
// pack and the date of the replay.
std::optional<Certificate> certify_round(const RoundPack& pack, int round, int tries, Replay header);

// Prints per round the seed and shots of the first win or the tries that found none, and writes each won
// game to `out` as runda01.txt etc. Exit status 0 when every round was won, 1 when one was not or a
// replay could not be written, 2 for a pack with mistakes.
int certify(const std::string& file, const std::optional<std::string>& out, int tries);

}  // namespace bublarium::rounds
