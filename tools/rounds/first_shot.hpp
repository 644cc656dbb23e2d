// How many first aims doom a round: each of a fan of aims across the cannon's whole range is played
// through the game's own frame loop, and then every aim of the next ball after it, for each of several
// seeds of the game's random colours.
#pragma once

#include <vector>

#include "board/round_catalogue.hpp"

namespace bublarium::rounds {

// A round where more first aims than this share lose within two shots is warned of: a new player aims
// about at random at first, and should win, or at least live, more often than not.
constexpr int unfair_percent = 25;

// The seeds tried: 1 to 10. The game seeds every play from the clock, and a round's first colours can
// decide its first shot (one seed may lose at no aim, another at every aim): a share over ten seeds is
// what a new player meets, and the worst of them is named.
constexpr unsigned int first_seed = 1;
constexpr int seed_count = 10;

struct SeedShots {
    unsigned int seed = first_seed;
    int aims = 0;
    bool lost_before_shooting = false;  // the round ends before a ball can leave the cannon
    int losing = 0;                     // first aims that lose the round, or after which every second shot does
};

// Shares in whole percent, rounded.
inline int percent_of(int part, int whole) { return whole == 0 ? 0 : (100 * part + whole / 2) / whole; }

struct FirstShots {
    std::vector<SeedShots> seeds;

    int aims() const;
    int losing() const;
    int losing_percent() const { return percent_of(losing(), aims()); }
    // The first seed that loses before a shot, or else the one that loses at the most first aims.
    const SeedShots& worst() const;
    bool lost_before_shooting() const { return worst().lost_before_shooting; }
    bool unfair() const { return lost_before_shooting() || 100 * losing() > unfair_percent * aims(); }
};

FirstShots try_first_shots(const RoundPack& pack, int round);

}  // namespace bublarium::rounds
