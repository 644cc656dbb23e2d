// How many first aims doom a round: each of a fan of aims across the cannon's whole range is played
// through the game's own frame loop, and then every aim of the next ball after it.
#pragma once

#include "board/round_catalogue.hpp"

namespace bublarium::rounds {

// A round where more first aims than this share lose within two shots is warned of: a new player aims
// about at random at first, and should win, or at least live, more often than not.
constexpr int unfair_percent = 25;

struct FirstShots {
    int aims = 0;
    bool lost_before_shooting = false;  // the round ends before a ball can leave the cannon
    int losing = 0;                     // first aims that lose the round, or after which every second shot does

    int losing_percent() const { return aims == 0 ? 0 : (100 * losing + aims / 2) / aims; }
    bool unfair() const { return lost_before_shooting || 100 * losing > unfair_percent * aims; }
};

FirstShots try_first_shots(const RoundPack& pack, int round);

}  // namespace bublarium::rounds
