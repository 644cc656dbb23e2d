#include "kit/planner.hpp"

#include <algorithm>
#include <numeric>
#include <utility>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "shooting/aim_guide.hpp"
#include "shooting/aiming.hpp"
#include "kit/shot_trial.hpp"

namespace bublarium::kit {
namespace {

// A player's hand: the spread of the aim in degrees. With the look of one ball it won 45 of 72 lab games
// (3 per round, seed 1), between the random bot's 2 and the planner's 67.
constexpr double player_aim_noise = 2.0;
// Below every board's value, a loss's included.
constexpr float unsearched_value = -1e9F;

// Two boards at rest are the same when every ball on them lies where the other's does.
bool same_board(const State& a, const State& b) {
    if (a.k != b.k || a.kul_do_opadania != b.kul_do_opadania || a.poz_belki != b.poz_belki) return false;
    for (int i = 1; i < a.k; ++i) {
        if (a.laczenie[i] != b.laczenie[i] || a.x[i] != b.x[i] || a.y[i] != b.y[i] || a.specjal[i] != b.specjal[i] ||
            a.kolor[i] != b.kolor[i])
            return false;
    }
    return true;
}

// Where the aim guide sees a shot at `aim` land; a shot it sees leave the field lands at the hidden marker.
std::pair<float, float> guided_landing(const State& s, MousePosition aim) {
    State guide = s;
    guide.stan = aim_angle(guide, aim.x, aim.y);
    guide.pozx[guide_landing_point] = hidden_marker;
    guide.pozy[guide_landing_point] = hidden_marker;
    aim_guide(guide);
    return {guide.pozx[guide_landing_point], guide.pozy[guide_landing_point]};
}

float best_value(const std::vector<float>& values, float otherwise) {
    return values.empty() ? otherwise : *std::max_element(values.begin(), values.end());
}

}  // namespace

PlannerLook exact_look() { return {}; }

PlannerLook player_look() {
    PlannerLook look;
    look.beam = 0;
    look.aim_noise = player_aim_noise;
    return look;
}

Planner::Planner(PlannerLook look, unsigned int seed, const RoundPack& rounds)
    : look_(look), rounds_(rounds), fan_(fan_degrees(look.aims)), random_(seed) {}

std::vector<Planner::Option> Planner::options(const State& s) const {
    // Neighbouring aims the guide sees land in one place are one shot: only the middle one of each run is
    // played out, which spares most of the trials and keeps the aim the hand can best repeat.
    std::vector<std::pair<float, float>> landings;
    for (double degrees : fan_) landings.push_back(guided_landing(s, aim_at_degrees(degrees)));
    std::vector<Option> found;
    for (std::size_t run = 0; run < fan_.size();) {
        std::size_t end = run + 1;
        while (end < fan_.size() && landings[end] == landings[run]) ++end;
        const double degrees = fan_[(run + end - 1) / 2];
        run = end;
        Trial trial = try_shot(s, aim_at_degrees(degrees), rounds_);
        if (!trial.launched) continue;
        found.push_back({degrees, board_value(read_features(trial.after), look_.weights), std::move(trial.after)});
        // No aim beats a win now.
        if (found.back().after.wygrana) break;
    }
    return found;
}

MousePosition Planner::choose_aim(const State& s) {
    std::vector<Option> first = options(s);
    if (first.empty()) return aim_at_degrees(fan_[fan_.size() / 2]);
    std::vector<float> values;
    for (const Option& option : first) values.push_back(option.value);
    if (look_.beam > 0 && !first.back().after.wygrana) values = looked_ahead(first);
    // Of the aims that are equally good, the middle one: the board is the same for a hand a little off.
    const float best = *std::max_element(values.begin(), values.end());
    std::vector<std::size_t> ties;
    for (std::size_t a = 0; a < values.size(); ++a) {
        if (values[a] == best) ties.push_back(a);
    }
    double degrees = first[ties[ties.size() / 2]].degrees;
    if (look_.aim_noise > 0) degrees += std::normal_distribution<double>(0, look_.aim_noise)(random_);
    return aim_at_degrees(degrees);
}

std::vector<float> Planner::looked_ahead(const std::vector<Option>& first) const {
    std::vector<std::size_t> order(first.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return first[a].value > first[b].value; });
    // Many aims leave the same board: each board is searched on once.
    std::vector<std::size_t> searched;
    std::vector<float> searched_values;
    for (std::size_t a : order) {
        if (static_cast<int>(searched.size()) == look_.beam) break;
        const State& after = first[a].after;
        if (after.koniec_gry || !ready_to_shoot(after)) continue;
        bool seen = false;
        for (std::size_t b : searched) seen = seen || same_board(first[b].after, after);
        if (seen) continue;
        std::vector<float> next;
        for (const Option& option : options(after)) next.push_back(option.value);
        searched.push_back(a);
        searched_values.push_back(best_value(next, first[a].value));
    }
    // A won or lost round is judged as it ended; a board left unsearched is not chosen, as its value
    // after one ball cannot be weighed against the others' after two.
    std::vector<float> values;
    for (const Option& option : first) {
        float value = option.after.koniec_gry ? option.value : unsearched_value;
        for (std::size_t n = 0; n < searched.size(); ++n) {
            if (!option.after.koniec_gry && same_board(first[searched[n]].after, option.after)) value = searched_values[n];
        }
        values.push_back(value);
    }
    if (searched.empty()) {
        for (std::size_t a = 0; a < first.size(); ++a) values[a] = first[a].value;
    }
    return values;
}

}  // namespace bublarium::kit
