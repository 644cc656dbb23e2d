/*
 * Condenses a State into BoardFeatures counts in one pass over the slots, and board_value weighs
 * those counts into one score with FeatureWeights. Won and lost boards take fixed values outside
 * the weighted sum.
 */
#include "kit/board_features.hpp"

#include <algorithm>
#include <bitset>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"

namespace bublarium::kit {
namespace {

// A win is worth more than any board, and each shot it takes less.
constexpr float won_value = 100000;
constexpr float lost_value = -100000;
constexpr float per_shot_to_win = 10;
// Colour codes from 16 up are not counted among the colours left.
constexpr int most_colours = 16;

// The landings beside it a ball still waits for before it plays as a plain one.
int landings_awaited(int specjal) {
    // An egg needing two hits waits for 2 landings; ice, an egg needing one hit and a sleeping
    // ball wait for 1.
    if (specjal == specjal_egg_two_hits) return 2;
    return specjal == specjal_ice || specjal == specjal_egg_one_hit || specjal == specjal_sleeping ? 1 : 0;
}

}  // namespace

BoardFeatures read_features(const State& s) {
    BoardFeatures f;
    f.won = s.wygrana;
    f.lost = s.przegrana;
    f.shots_to_drop = s.kul_do_opadania;
    f.shots_per_drop = s.kule_reg;
    f.bonus = s.bonus;
    f.shots = s.k - first_loaded_slot;
    float lowest = 0;
    std::bitset<most_colours> colours;
    for (int i = 1; i < s.k; ++i) {
        if (s.laczenie[i] != laczenie_hanging || s.x[i] <= board_left) continue;
        ++f.hanging;
        if (s.parowanie[i] == parowanie_paired) ++f.paired;
        // The lowest ball is the one with the largest y.
        lowest = std::max(lowest, s.y[i]);
        if (s.specjal[i] <= specjal_last_matchable && s.kolor[i] < most_colours) colours.set(s.kolor[i]);
        f.specials += landings_awaited(s.specjal[i]);
    }
    f.colours_left = static_cast<int>(colours.count());
    const float drop = static_cast<float>(2 * s.r[1]);
    // With a radius of 8 a drop is 16 pixels, so a lowest ball 40 pixels above the loss line
    // spares 40 / 16 = 2.5, cut to 2 drops; an empty board spares 0.
    f.drops_to_spare = f.hanging == 0 ? 0 : static_cast<int>((static_cast<float>(loss_line_y) - lowest) / drop);
    return f;
}

float board_value(const BoardFeatures& f, const FeatureWeights& w) {
    // A win after 20 shots is worth 100000 - 10 * 20 = 99800.
    if (f.won) return won_value - per_shot_to_win * static_cast<float>(f.shots);
    if (f.lost) return lost_value;
    // With horizon 8 and 5 shots to loss, short_of is 3 and the default weight of 4 costs 4 * 9 =
    // 36.
    const float short_of = static_cast<float>(std::max(0, w.danger_horizon - f.shots_to_loss()));
    return -w.hanging * static_cast<float>(f.hanging) + w.paired * static_cast<float>(f.paired) -
           w.danger * short_of * short_of +
           w.shots_to_drop * static_cast<float>(f.shots_to_drop) - w.colours_left * static_cast<float>(f.colours_left) -
           w.specials * static_cast<float>(f.specials) + w.bonus * static_cast<float>(f.bonus);
}

}  // namespace bublarium::kit
