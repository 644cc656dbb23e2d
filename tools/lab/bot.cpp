#include "tools/lab/bot.hpp"

#include <algorithm>
#include <numeric>
#include <vector>

#include "tools/lab/shot_score.hpp"
#include "tools/lab/shot_trial.hpp"

namespace bublarium::lab {
namespace {

// A person reads the end of a round before clicking it away.
constexpr int acknowledge_after = 40;
// The look-ahead tries the next ball after this many of the best first shots.
constexpr std::size_t looked_ahead = 6;
constexpr float next_shot_weight = 0.7F;
// A click the game did not take (the next ball still settling) is tried again a few frames later.
constexpr int click_again_after = 4;

bool shot_ready(const State& s) { return s.kula[shot_slot] && !s.ruch && !s.animacja && !s.pause; }

}  // namespace

const char* strength_name(Strength strength) {
    switch (strength) {
        case Strength::Random: return "random";
        case Strength::Greedy: return "greedy";
        case Strength::LookAhead: return "lookahead";
        case Strength::Planner: return "planner";
        case Strength::Player: return "player";
    }
    return "";
}

Bot::Bot(Strength strength, unsigned int seed, const RoundPack& rounds) : strength_(strength), random_(seed) {
    if (strength == Strength::Planner) planner_.emplace(exact_look(), seed, rounds);
    if (strength == Strength::Player) planner_.emplace(player_look(), seed, rounds);
}

FrameInput Bot::decide(const State& s) {
    FrameInput input;
    input.mouse = mouse_;
    if (s.koniec_gry && (s.wygrana || s.przegrana)) {
        if (++waited_ > acknowledge_after && !s.wygrana_potwierdzenie && !s.przegrana_potwierdzenie) {
            input.events.push_back({EventType::MouseButtonPressed, Key::Other});
        }
        return input;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return input;
    }
    // The planner plays shots out from a board at rest, as the game will play its shot.
    if (!shot_ready(s) || (planner_ && !board_at_rest(s))) return input;
    cooldown_ = click_again_after;
    mouse_ = choose_aim(s);
    input.mouse = mouse_;
    input.events.push_back({EventType::MouseMoved, Key::Other});
    input.events.push_back({EventType::MouseButtonPressed, Key::Other});
    return input;
}

MousePosition Bot::choose_aim(const State& s) {
    if (planner_) return planner_->choose_aim(s);
    const std::vector<MousePosition>& aims = candidate_aims();
    if (strength_ == Strength::Random) return aims[random_() % aims.size()];
    const ShotJudge judge(s);
    std::vector<ShotOutcome> outcomes;
    std::vector<float> values;
    for (const MousePosition& aim : aims) {
        outcomes.push_back(judge.judge(aim, s.kolor[shot_slot]));
        values.push_back(outcomes.back().value);
    }
    if (strength_ == Strength::LookAhead) {
        std::vector<std::size_t> order(aims.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return values[a] > values[b]; });
        // The next ball is the loaded one.
        const int next_colour = s.kolor[s.k];
        for (std::size_t n = 0; n < looked_ahead && n < order.size(); ++n) {
            const std::size_t a = order[n];
            const State after = ShotJudge::without(s, outcomes[a]);
            const ShotJudge next(after);
            float best_next = 0;
            for (const MousePosition& aim : aims) best_next = std::max(best_next, next.judge(aim, next_colour).value);
            values[a] += next_shot_weight * best_next;
        }
    }
    // Among equally good aims a person picks any.
    const float best = *std::max_element(values.begin(), values.end());
    std::vector<std::size_t> ties;
    for (std::size_t a = 0; a < values.size(); ++a) {
        if (values[a] == best) ties.push_back(a);
    }
    return aims[ties[random_() % ties.size()]];
}

}  // namespace bublarium::lab
