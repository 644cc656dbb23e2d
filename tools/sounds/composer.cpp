#include "composer.hpp"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "random.hpp"
#include "screens/sound_files.hpp"

namespace bublarium::sounds {

namespace {

constexpr int phrase_bars = 4;

struct Timing {
    double beat;  // seconds
    int beats_per_bar;
    double bar_start(int bar) const { return bar * beats_per_bar * beat; }
};

bool in_chord(int note, const Chord& chord) {
    return std::any_of(chord.tones.begin(), chord.tones.end(), [note](int tone) { return (note - tone) % 12 == 0; });
}

// The scale step nearest to `from` that belongs to the chord (the scale holds one in every chord).
int nearest_chord_step(const std::vector<int>& scale, int from, const Chord& chord) {
    const int size = static_cast<int>(scale.size());
    for (int distance = 0; distance < size; ++distance) {
        for (int step : {from - distance, from + distance}) {
            if (step >= 0 && step < size && in_chord(scale[static_cast<std::size_t>(step)], chord)) return step;
        }
    }
    return from;
}

void add_bass(Mix& mix, const Chord& chord, double start, const Timing& timing) {
    mix.add(Tone(start, timing.beats_per_bar * timing.beat, note_hz(chord.bass))
                .shaped(Wave::warm)
                .at_level(0.35)
                .rising(0.02)
                .decaying(1.5)
                .releasing(0.2));
}

void add_pad(Mix& mix, const Chord& chord, double start, const Timing& timing) {
    // Each chord swells in and overlaps the next; a slightly sharp twin of each note makes it shimmer.
    const double length = timing.beats_per_bar * timing.beat + 0.4;
    for (int note : chord.tones) {
        for (double detune : {1.0, 1.0015}) {
            mix.add(Tone(start, length, note_hz(note) * detune)
                        .shaped(Wave::warm)
                        .at_level(0.05)
                        .rising(0.4)
                        .releasing(0.5));
        }
    }
}

void add_arpeggio(Mix& mix, const Chord& chord, double start, const Timing& timing) {
    constexpr int order[] = {0, 1, 2, 3, 2, 1};
    const int quavers = 2 * timing.beats_per_bar;
    for (int q = 0; q < quavers; ++q) {
        const int note = chord.tones[static_cast<std::size_t>(order[q % 6])];
        mix.add(Tone(start + q * timing.beat / 2, timing.beat / 2 + 0.3, note_hz(note))
                    .shaped(Wave::pluck)
                    .at_level(0.1)
                    .decaying(0.3)
                    .releasing(0.1));
    }
}

// A wandering line over the scale: strong beats fall on the chord, each four-bar phrase repeats
// its first bar's rhythm in its third and rests on a long note in its last.
void add_melody(Mix& mix, const Tune& tune, const Timing& timing, Random& random) {
    const int top = static_cast<int>(tune.scale.size()) - 1;
    int step = top / 2;
    std::vector<double> first_rhythm;
    for (int bar = 0; bar < tune.bars; ++bar) {
        const Chord& chord = tune.chords[static_cast<std::size_t>(bar) % tune.chords.size()];
        const int in_phrase = bar % phrase_bars;
        std::vector<double> onsets;
        if (in_phrase == phrase_bars - 1) {
            onsets = {0.0};
        } else if (in_phrase == 2) {
            onsets = first_rhythm;
        } else {
            onsets = tune.rhythms[static_cast<std::size_t>(random.below(static_cast<int>(tune.rhythms.size())))];
            if (in_phrase == 0) first_rhythm = onsets;
        }
        for (std::size_t i = 0; i < onsets.size(); ++i) {
            const double next = i + 1 < onsets.size() ? onsets[i + 1] : timing.beats_per_bar;
            constexpr int moves[] = {-2, -1, -1, 0, 1, 1, 2};
            step += moves[random.below(7)];
            // Drift back towards the middle of the range rather than stick at its ends.
            if (std::abs(step - top / 2) > top / 3) step += step < top / 2 ? 1 : -1;
            step = std::clamp(step, 0, top);
            const bool strong = onsets[i] == 0.0 || (tune.beats_per_bar == 4 && onsets[i] == 2.0);
            if (strong) step = nearest_chord_step(tune.scale, step, chord);
            const int note = tune.scale[static_cast<std::size_t>(step)];
            mix.add(Tone(timing.bar_start(bar) + onsets[i] * timing.beat, (next - onsets[i]) * timing.beat + 0.3,
                         note_hz(note))
                        .shaped(tune.melody_wave)
                        .at_level(0.3)
                        .rising(0.01)
                        .decaying(0.9)
                        .releasing(0.2));
        }
    }
}

}  // namespace

Mix compose(const Tune& tune) {
    // Whole samples per beat keep the loop an exact number of bars long.
    assert(sample_rate * 60 % tune.beats_per_minute == 0);
    const int beat_samples = sample_rate * 60 / tune.beats_per_minute;
    const Timing timing{static_cast<double>(beat_samples) / sample_rate, tune.beats_per_bar};
    Mix mix(tune.bars * tune.beats_per_bar * beat_samples);
    for (int bar = 0; bar < tune.bars; ++bar) {
        const Chord& chord = tune.chords[static_cast<std::size_t>(bar) % tune.chords.size()];
        add_bass(mix, chord, timing.bar_start(bar), timing);
        switch (tune.backing) {
            case Backing::pad: add_pad(mix, chord, timing.bar_start(bar), timing); break;
            case Backing::arpeggio: add_arpeggio(mix, chord, timing.bar_start(bar), timing); break;
        }
    }
    Random random(tune.seed);
    add_melody(mix, tune, timing, random);
    return mix;
}

}  // namespace bublarium::sounds
