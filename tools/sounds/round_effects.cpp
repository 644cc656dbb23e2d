// Effects of the round's course: the ceiling, its countdown, the end and the pause.
#include <array>
#include <vector>

#include "effects.hpp"

namespace bublarium::sounds {

namespace {

// Two soft notes, one after the other.
Mix two_notes(double first_hz, double second_hz) {
    return effect_mix({Tone(0.0, 0.12, first_hz).shaped(Wave::warm).decaying(0.06),
                       Tone(0.09, 0.2, second_hz).shaped(Wave::warm).decaying(0.08)});
}

}  // namespace

// A clunk, then a low groan and rumble as the whole board sinks.
Mix ceiling_dropping() {
    return effect_mix({Tone(0.0, 0.12, 180).decaying(0.03),
                       Tone(0.0, 0.9, 110).glide_to(70).shaped(Wave::hollow).rising(0.05).decaying(0.5)},
                      {Hiss(0.0, 0.9, 400).cutoff_to(150).at_level(0.5).decaying(0.4)});
}

// Two even beeps: one shot left before the ceiling comes down.
Mix countdown_at_one() {
    return effect_mix({Tone(0.0, 0.09, 880).shaped(Wave::hollow).releasing(0.02),
                       Tone(0.14, 0.09, 880).shaped(Wave::hollow).releasing(0.02)});
}

// A major arpeggio landing on a ringing chord.
Mix win() {
    std::vector<Tone> tones;
    constexpr std::array<double, 3> run{72, 76, 79};
    for (std::size_t k = 0; k < run.size(); ++k) {
        tones.push_back(Tone(0.12 * k, 0.2, note_hz(run[k])).shaped(Wave::pluck).decaying(0.15));
    }
    for (double note : {79.0, 84.0, 88.0}) {
        tones.push_back(Tone(0.36, 0.8, note_hz(note)).shaped(Wave::pluck).at_level(0.6).decaying(0.35));
    }
    return effect_mix(tones);
}

// A minor line sinking, its last note sagging.
Mix loss() {
    return effect_mix(
        {Tone(0.0, 0.25, note_hz(67)).shaped(Wave::warm).decaying(0.2),
         Tone(0.22, 0.25, note_hz(63)).shaped(Wave::warm).decaying(0.2),
         Tone(0.44, 0.3, note_hz(60)).shaped(Wave::warm).decaying(0.2),
         Tone(0.7, 0.6, note_hz(59)).glide_to(note_hz(55)).shaped(Wave::warm).wavering(5, 0.012).decaying(0.35)});
}

// Down for the pause, up for going on.
Mix pause_on() { return two_notes(784, 523); }
Mix pause_off() { return two_notes(523, 784); }

}  // namespace bublarium::sounds
