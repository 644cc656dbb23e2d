/*
 * Renders tones and filtered noise sample by sample into a Mix whose index wraps, adding each part
 * onto what is already there. Each part carries its own running phase or filter memory, pitch or
 * cut-off and level, and changes each of these by a fixed factor per sample, so glides and decays
 * are exponential. Because scaling reads the loudest sample of the finished buffer, it must come
 * after every add.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>

#include "random.hpp"
#include "screens/sound_files.hpp"

namespace bublarium::sounds {

namespace {

constexpr double two_pi = 6.283185307179586;
// The length of one sample in seconds.
constexpr double step = 1.0 / sample_rate;

// Each wave's loudest partials sum to about 1, so levels mean the same for every wave.
double wave_value(Wave wave, double phase, double t) {
    const double s = std::sin(phase);
    switch (wave) {
        case Wave::sine: return s;
        case Wave::hollow: {
            // sin 3x and sin 5x from sin x, sparing two sines per sample.
            const double s3 = 3 * s - 4 * s * s * s;
            const double s5 = 16 * s * s * s * s * s - 20 * s * s * s + 5 * s;
            return 0.7 * s + 0.2 * s3 + 0.1 * s5;
        }
        case Wave::warm: return 0.8 * s + 0.2 * std::sin(2 * phase);
        // The modulation index starts at 1.4 and fades with a time constant of 0.18 s from the
        // tone's start, so the upper partials die away first.
        case Wave::pluck: return std::sin(phase + 1.4 * std::exp(-t / 0.18) * s);
        // A modulator at 3.5 times the phase gives partials that are not whole multiples of the
        // pitch, and its index fades over 0.1 s.
        case Wave::bell: return std::sin(phase + 1.6 * std::exp(-t / 0.1) * std::sin(3.5 * phase));
    }
    return s;
}

}  // namespace

int sample_count(double seconds) { return static_cast<int>(std::lround(seconds * sample_rate)); }

// Example: note 72 gives 440 × 2^(3/12) ≈ 523.25 Hz.
double note_hz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

float& Mix::at(long long index) {
    const long long size = static_cast<long long>(samples_.size());
    // The second modulo turns C++'s negative remainder into a valid index, so index -1 lands on
    // the last sample.
    return samples_[static_cast<std::size_t>(((index % size) + size) % size)];
}

void Mix::add(const Tone& tone) {
    const long long first = std::llround(tone.start * sample_rate);
    const int count = sample_count(tone.length);
    // This is the per-sample ratio whose count-th power is to_hz / from_hz. For a glide from 1100
    // Hz to 280 Hz, the count multiplications give the ratio 280/1100.
    const double glide = std::pow(tone.to_hz / tone.from_hz, 1.0 / count);
    const double fall = tone.decay > 0 ? std::exp(-step / tone.decay) : 1.0;
    // The release is capped at half the tone's length so a short note still reaches full level,
    // and it is at least one sample so the division below is defined.
    const double release = std::max(1, sample_count(std::min(tone.release, tone.length / 2)));
    double hz = tone.from_hz;
    double level = tone.level;
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = i * step;
        const double rise = std::min(1.0, t / tone.attack);
        // Falls to exactly 0 on the last sample, so every tone ends at silence.
        const double fade = std::min(1.0, (count - 1 - i) / release);
        at(first + i) += static_cast<float>(level * rise * fade * wave_value(tone.wave, phase, t));
        const double waver =
            tone.vibrato_depth == 0.0 ? 1.0 : 1.0 + tone.vibrato_depth * std::sin(two_pi * tone.vibrato_hz * t);
        // Vibrato scales the frequency before the phase is summed, so the pitch wobbles by ±depth
        // without the phase jumping.
        phase += two_pi * hz * waver * step;
        hz *= glide;
        level *= fall;
    }
}

void Mix::add(const Hiss& hiss) {
    const long long first = std::llround(hiss.start * sample_rate);
    const int count = sample_count(hiss.length);
    const double glide = std::pow(hiss.to_cutoff_hz / hiss.from_cutoff_hz, 1.0 / count);
    const double fall = hiss.decay > 0 ? std::exp(-step / hiss.decay) : 1.0;
    const double release = std::max(1, count / 8);
    Random random(hiss.seed);
    double cutoff = hiss.from_cutoff_hz;
    double level = hiss.level;
    // Two one-pole low-passes in a row roll the top off more softly than one.
    double low1 = 0.0;
    double low2 = 0.0;
    for (int i = 0; i < count; ++i) {
        // This is the one-pole coefficient 1 − e^(−2π·cutoff/sample_rate). A lower cut-off gives a
        // smaller pull, and the filter then follows the noise more slowly.
        const double pull = 1.0 - std::exp(-two_pi * cutoff * step);
        low1 += pull * (random.signed_unit() - low1);
        low2 += pull * (low1 - low2);
        // A lower cut-off lets less of the noise through; make up for it so levels compare with tones.
        const double make_up = 1.2 / std::sqrt(pull);
        const double rise = std::min(1.0, i * step / hiss.attack);
        const double fade = std::min(1.0, (count - 1 - i) / release);
        at(first + i) += static_cast<float>(level * rise * fade * make_up * low2);
        cutoff *= glide;
        level *= fall;
    }
}

Samples Mix::scaled_to(double peak) const {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    Samples scaled = samples_;
    // A silent buffer is returned unscaled, which avoids dividing by a zero peak.
    if (loudest == 0.0f) return scaled;
    // Example: a loudest sample of 2.0 with a peak of 0.65 gives a gain of 0.325.
    const float gain = static_cast<float>(peak) / loudest;
    for (float& s : scaled) s *= gain;
    return scaled;
}

Mix effect_mix(const std::vector<Tone>& tones, const std::vector<Hiss>& hisses) {
    double end = 0.0;
    for (const Tone& tone : tones) end = std::max(end, tone.start + tone.length);
    for (const Hiss& hiss : hisses) end = std::max(end, hiss.start + hiss.length);
    // A sample to spare on each side of rounding: every part ends at silence, never wraps.
    Mix mix(sample_count(end) + 2);
    for (const Tone& tone : tones) mix.add(tone);
    for (const Hiss& hiss : hisses) mix.add(hiss);
    return mix;
}

}  // namespace bublarium::sounds
