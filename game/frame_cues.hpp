// What happened in one frame, for the player's ears: read from the state, never written into it.
#pragma once

#include <array>
#include <cstddef>

namespace bublarium {

enum class Cue {
    shot,  // leaves the cannon
    wall_bounce,
    ceiling_bounce,
    landing,  // the shot sticks to the board; one that leaves the field is none
    pop,      // balls that start to shrink away
    fall,     // balls that start to fall: cut off, knocked off, or at the end of a lost board's sinking
    ice_thawed,
    egg_cracked,  // a whole egg cracked, or a cracked one hatched
    sleeper_woken,
    universal_coloured,
    bonus_gained,
    knock_off,  // balls a pass-through shot loosened, directly or by cutting their hold; counted in fall too
    ceiling_drop,
    countdown_at_one,
    win,
    loss,
    pause_on,
    pause_off,
};

// The names the simulator's trace shows, in the order of Cue.
inline constexpr std::array cue_names{
    "shot",         "wall_bounce", "ceiling_bounce", "landing",          "pop",
    "fall",         "ice_thawed",  "egg_cracked",    "sleeper_woken",    "universal_coloured",
    "bonus_gained", "knock_off",   "ceiling_drop",   "countdown_at_one", "win",
    "loss",         "pause_on",    "pause_off",
};
inline constexpr std::size_t cue_count = cue_names.size();
static_assert(static_cast<std::size_t>(Cue::pause_off) + 1 == cue_count, "cue_names names every Cue once");

// How often each cue happened in the frame. Counts are balls for pop, fall, knock_off and the four
// special kinds, shots for bonus_gained, and 0 or 1 for the rest.
struct FrameCues {
    std::array<int, cue_count> counts{};

    int operator[](Cue cue) const { return counts[static_cast<std::size_t>(cue)]; }
    int& operator[](Cue cue) { return counts[static_cast<std::size_t>(cue)]; }
};

}  // namespace bublarium
