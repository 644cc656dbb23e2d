// Effects of the menus.
#include "effects.hpp"

namespace bublarium::sounds {

// A soft tick, quiet enough to hear over and over.
Mix menu_move() { return effect_mix({Tone(0.0, 0.035, 1800).decaying(0.006)}, {Hiss(0.0, 0.01, 3000).at_level(0.2)}); }

// A bright step up.
Mix menu_confirm() {
    return effect_mix({Tone(0.0, 0.07, 880).shaped(Wave::pluck).decaying(0.04),
                       Tone(0.06, 0.16, 1320).shaped(Wave::pluck).decaying(0.06)});
}

// A dull thud: the round is still locked.
Mix menu_locked() {
    return effect_mix({Tone(0.0, 0.2, 95).glide_to(60).decaying(0.05),
                       Tone(0.0, 0.15, 150).shaped(Wave::hollow).at_level(0.3).decaying(0.05)},
                      {Hiss(0.0, 0.08, 500).cutoff_to(200).at_level(0.6).decaying(0.03)});
}

}  // namespace bublarium::sounds
