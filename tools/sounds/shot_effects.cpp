// Effects of a shot's flight and of what it does to the board.
#include <algorithm>
#include <array>
#include <vector>

#include "effects.hpp"

namespace bublarium::sounds {

// A quick falling whistle with a puff of air.
Mix shot() {
    return effect_mix({Tone(0.0, 0.16, 1100).glide_to(280).shaped(Wave::hollow).decaying(0.07)},
                      {Hiss(0.0, 0.06, 6000).cutoff_to(1500).at_level(0.35).decaying(0.02)});
}

// A short wooden knock.
Mix wall_bounce() {
    return effect_mix(
        {Tone(0.0, 0.09, 620).glide_to(560).decaying(0.02), Tone(0.0, 0.06, 1480).at_level(0.3).decaying(0.01)},
        {Hiss(0.0, 0.015, 4000).at_level(0.3)});
}

// Higher and glassier than the walls: the ceiling is metal.
Mix ceiling_bounce() {
    return effect_mix({Tone(0.0, 0.14, 1250).glide_to(1180).shaped(Wave::bell).decaying(0.035),
                       Tone(0.0, 0.1, 880).at_level(0.5).decaying(0.03)});
}

// A soft thump as the ball settles into its cell.
Mix landing() {
    return effect_mix({Tone(0.0, 0.14, 260).glide_to(150).decaying(0.04)},
                      {Hiss(0.0, 0.05, 900).cutoff_to(300).at_level(0.5).decaying(0.015)});
}

// A burst of bubbly blips, one per ball; bigger groups start higher up a pentatonic scale.
Mix pop(int balls) {
    constexpr std::array<int, 6> steps{0, 2, 4, 7, 9, 12};
    constexpr int lowest_note = 72;
    const int rank = std::clamp(balls - 3, 0, static_cast<int>(steps.size()) - 1);
    const double base = lowest_note + steps[static_cast<std::size_t>(rank)];
    std::vector<Tone> blips;
    for (int k = 0; k < std::min(balls, 8); ++k) {
        const double hz = note_hz(base + 0.5 * k);
        blips.push_back(Tone(0.035 * k, 0.11, 0.7 * hz).glide_to(1.3 * hz).decaying(0.035));
    }
    return effect_mix(blips, {Hiss(0.0, 0.012, 5000).at_level(0.3)});
}

// A wobbling whistle falling away, with the balls tumbling as they go.
Mix falling_out() {
    std::vector<Tone> tones{Tone(0.0, 0.55, 900).glide_to(220).shaped(Wave::hollow).wavering(9, 0.03).decaying(0.3)};
    for (int k = 0; k < 5; ++k) {
        tones.push_back(Tone(0.08 + 0.09 * k, 0.05, 700 - 90 * k).at_level(0.35).decaying(0.012));
    }
    return effect_mix(tones);
}

// A rising swish as the shot goes through, then the knock of the ball it sends off.
Mix pass_through_knock_off() {
    return effect_mix({Tone(0.12, 0.12, 400).glide_to(300).shaped(Wave::hollow).decaying(0.03)},
                      {Hiss(0.0, 0.25, 800).cutoff_to(5000).at_level(0.7)});
}

}  // namespace bublarium::sounds
