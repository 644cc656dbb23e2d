// Effects of the special balls giving way or paying out.
#include <array>
#include <vector>

#include "effects.hpp"

namespace bublarium::sounds {

// The bells here stay below about 2 kHz: their partials reach five times higher and would fold
// back from the top of the band.

// Glassy notes tumbling down over a sizzle, then a drip.
Mix ice_thawed() {
    constexpr std::array<double, 4> notes{91, 88, 84, 79};
    std::vector<Tone> tones;
    for (std::size_t k = 0; k < notes.size(); ++k) {
        tones.push_back(Tone(0.06 * k, 0.3, note_hz(notes[k])).shaped(Wave::bell).at_level(0.5).decaying(0.12));
    }
    tones.push_back(Tone(0.3, 0.12, 900).glide_to(1800).decaying(0.04));
    return effect_mix(tones, {Hiss(0.0, 0.3, 7000).cutoff_to(2000).at_level(0.2).decaying(0.1)});
}

// A hollow tap and the crackle of a breaking shell.
Mix egg_cracked() {
    return effect_mix(
        {Tone(0.0, 0.08, 340).shaped(Wave::hollow).at_level(0.5).decaying(0.02)},
        {Hiss(0.0, 0.03, 6000).decaying(0.008).seeded(11), Hiss(0.045, 0.03, 5000).decaying(0.008).seeded(12),
         Hiss(0.11, 0.04, 7000).at_level(0.7).decaying(0.01).seeded(13)});
}

// A sleepy two-note stretch upwards.
Mix sleeper_woken() {
    return effect_mix({Tone(0.0, 0.18, 392).glide_to(440).shaped(Wave::warm).wavering(6, 0.01),
                       Tone(0.17, 0.28, 587).glide_to(659).shaped(Wave::warm).wavering(6, 0.015).decaying(0.25)});
}

// A quick sparkling run upwards as the ball takes its colour.
Mix universal_coloured() {
    constexpr std::array<double, 5> notes{79, 84, 88, 91, 96};
    std::vector<Tone> tones;
    for (std::size_t k = 0; k < notes.size(); ++k) {
        tones.push_back(Tone(0.05 * k, 0.3, note_hz(notes[k])).shaped(Wave::bell).at_level(0.45).decaying(0.12));
    }
    tones.push_back(Tone(0.25, 0.25, 3136).at_level(0.2).wavering(12, 0.01).decaying(0.1));
    return effect_mix(tones);
}

// Two bright notes, like a coin.
Mix bonus_shots() {
    return effect_mix({Tone(0.0, 0.1, 988).shaped(Wave::hollow).decaying(0.08),
                       Tone(0.08, 0.35, 1319).shaped(Wave::hollow).decaying(0.15)});
}

}  // namespace bublarium::sounds
