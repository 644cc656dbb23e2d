/*
 * Turns a frame's cue counts into sound effects, at most one for each kind of cue, in the order of
 * the Cue enum.
 */
#include "screens/cue_sounds.hpp"

#include <cstddef>

namespace bublarium {
namespace {

using sounds::Sound;

Sound cue_sound(Cue cue, int count) {
    switch (cue) {
        case Cue::shot: return Sound::shot;
        case Cue::wall_bounce: return Sound::wall_bounce;
        case Cue::ceiling_bounce: return Sound::ceiling_bounce;
        case Cue::landing: return Sound::landing;
        // The pop sound alone depends on the count: pop_sound picks it by the size of the group.
        case Cue::pop: return sounds::pop_sound(count);
        case Cue::fall: return Sound::falling_out;
        case Cue::ice_thawed: return Sound::ice_thawed;
        case Cue::egg_cracked: return Sound::egg_cracked;
        case Cue::sleeper_woken: return Sound::sleeper_woken;
        case Cue::universal_coloured: return Sound::universal_coloured;
        case Cue::bonus_gained: return Sound::bonus_shots;
        case Cue::knock_off: return Sound::pass_through_knock_off;
        case Cue::ceiling_drop: return Sound::ceiling_dropping;
        case Cue::countdown_at_one: return Sound::countdown_at_one;
        case Cue::win: return Sound::win;
        case Cue::loss: return Sound::loss;
        case Cue::pause_on: return Sound::pause_on;
        case Cue::pause_off: return Sound::pause_off;
    }
    // Reached only by a value outside the enum's cases, which then sounds as a shot.
    return Sound::shot;
}

}  // namespace

std::vector<sounds::Sound> cue_sounds(const FrameCues& cues) {
    std::vector<Sound> effects;
    // The Cue enum is walked by index, so effects come out in enum order and not in the order the
    // cues happened.
    for (std::size_t i = 0; i < cue_count; ++i) {
        const Cue cue = static_cast<Cue>(i);
        // Balls knocked off by a pass-through shot fall too: their own sound stands for both.
        const bool heard_as_knock_off = cue == Cue::fall && cues[Cue::knock_off] != 0;
        // A zero count means the cue did not happen in this frame, so it adds no sound.
        if (cues.counts[i] != 0 && !heard_as_knock_off) {
            effects.push_back(cue_sound(cue, cues.counts[i]));
        }
    }
    return effects;
}

}  // namespace bublarium
