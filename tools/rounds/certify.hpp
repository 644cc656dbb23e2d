// Whether each round of a pack can be won: the strongest bot plays it over seeds until it wins, and the
// won game is kept as a replay that plays back in the game and the simulator.
#pragma once

#include <optional>
#include <string>

namespace bublarium::rounds {

// Seeds tried per round unless --tries says otherwise: enough for every built-in round, bounded for a
// pack of rounds that cannot be won.
constexpr int default_certify_tries = 20;

// Prints per round the seed and shots of the first win or the tries that found none, and writes each won
// game to `out` as runda01.txt etc. Exit status 0 when every round was won, 1 when one was not or a
// replay could not be written, 2 for a pack with mistakes.
int certify(const std::string& file, const std::optional<std::string>& out, int tries);

}  // namespace bublarium::rounds
