// Writes a looping piece from a chord progression, with a melody drawn from a fixed seed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "synth.hpp"

namespace bublarium::sounds {

struct Chord {
    int bass;                  // MIDI note
    std::array<int, 4> tones;  // MIDI notes of the backing, low to high
};

enum class Backing {
    pad,       // held chords fading into each other
    arpeggio,  // the chord's notes in quavers, up and down
};

struct Tune {
    int beats_per_minute;  // must give a whole number of samples per beat
    int beats_per_bar;
    int bars;
    std::vector<Chord> chords;                 // one per bar, over and over
    std::vector<int> scale;                    // the melody's notes, low to high
    std::vector<std::vector<double>> rhythms;  // onsets of a bar's melody notes, in beats
    Backing backing;
    Wave melody_wave;
    std::uint32_t seed;
};

// Exactly `bars` bars long; notes ringing past the end sound again at the start, so the piece
// loops without a seam.
Mix compose(const Tune& tune);

}  // namespace bublarium::sounds
