// The synthesiser: enveloped tones and filtered noise mixed into a buffer of samples.
#pragma once

#include <cstdint>
#include <vector>

namespace bublarium::sounds {

using Samples = std::vector<float>;

int sample_count(double seconds);
// Equal temperament, with MIDI's numbering: 69 is A 440 Hz, 60 is middle C.
double note_hz(double note);

enum class Wave {
    sine,
    hollow,  // odd harmonics, like a wooden flute
    warm,    // a soft octave above the fundamental
    pluck,   // bright at the start, mellowing as it sounds
    bell,    // inharmonic partials that die away fast
};

// One note: its pitch may glide exponentially and waver; its level rises over `attack`, falls by
// 1/e every `decay` seconds (0 holds it) and fades to zero over the last `release` seconds.
struct Tone {
    double start;
    double length;
    double from_hz;
    double to_hz;
    Wave wave = Wave::sine;
    double level = 1.0;
    double attack = 0.004;
    double decay = 0.0;
    double release = 0.01;
    double vibrato_hz = 0.0;
    double vibrato_depth = 0.0;  // fraction of the pitch

    Tone(double start_s, double length_s, double hz) : start(start_s), length(length_s), from_hz(hz), to_hz(hz) {}
    Tone& glide_to(double hz) {
        to_hz = hz;
        return *this;
    }
    Tone& shaped(Wave w) {
        wave = w;
        return *this;
    }
    Tone& at_level(double l) {
        level = l;
        return *this;
    }
    Tone& rising(double seconds) {
        attack = seconds;
        return *this;
    }
    Tone& decaying(double seconds) {
        decay = seconds;
        return *this;
    }
    Tone& releasing(double seconds) {
        release = seconds;
        return *this;
    }
    Tone& wavering(double hz, double depth) {
        vibrato_hz = hz;
        vibrato_depth = depth;
        return *this;
    }
};

// White noise through a low-pass filter whose cut-off glides from one frequency to another.
struct Hiss {
    double start;
    double length;
    double from_cutoff_hz;
    double to_cutoff_hz;
    double level = 1.0;
    double attack = 0.002;
    double decay = 0.0;
    std::uint32_t seed = 1;

    Hiss(double start_s, double length_s, double cutoff_hz)
        : start(start_s), length(length_s), from_cutoff_hz(cutoff_hz), to_cutoff_hz(cutoff_hz) {}
    Hiss& cutoff_to(double hz) {
        to_cutoff_hz = hz;
        return *this;
    }
    Hiss& at_level(double l) {
        level = l;
        return *this;
    }
    Hiss& decaying(double seconds) {
        decay = seconds;
        return *this;
    }
    Hiss& seeded(std::uint32_t s) {
        seed = s;
        return *this;
    }
};

// A buffer that wraps around: what sounds past its end comes back at its start, so a loop's
// last notes ring on into its first bar without a seam.
class Mix {
public:
    explicit Mix(int samples) : samples_(static_cast<std::size_t>(samples), 0.0f) {}

    void add(const Tone& tone);
    void add(const Hiss& hiss);
    // The mix scaled so that its loudest sample is `peak` (of full scale).
    Samples scaled_to(double peak) const;

private:
    float& at(long long index);

    Samples samples_;
};

// An effect: a buffer just long enough for its parts, which start and end at silence.
Mix effect_mix(const std::vector<Tone>& tones, const std::vector<Hiss>& hisses = {});

}  // namespace bublarium::sounds
