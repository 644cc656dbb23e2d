// New round packs made to a rising hardness: each round is drawn, played by the player-like strength to
// see how often a person would win it, and kept only when the planner certifies it winnable.
#pragma once

#include <string>

namespace bublarium::rounds {

constexpr int default_first_target = 90;  // percent of games the player-like strength wins in round 1
// The last round's target as a share of the first one's: the targets fall evenly in between.
constexpr int last_target_share = 25;
constexpr int default_generate_tries = 6;
constexpr int default_player_games = 8;

struct Generation {
    int rounds = 0;
    unsigned int seed = 0;
    int first_target = default_first_target;
    int tries = default_generate_tries;  // rounds drawn for each place, at most
    int games = default_player_games;    // games of the player-like strength that measure a drawn round
    std::string out;
};

// Raises UsageError for values outside their ranges; writes the pack and prints a line per round.
// Exit status 0 when the pack is written, 1 when a place got no winnable round or the file could not
// be written.
int generate(const Generation& wanted);

}  // namespace bublarium::rounds
