#include "kit/bot.hpp"

#include <algorithm>
#include <numeric>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "kit/random_script.hpp"
#include "kit/script_text.hpp"
#include "kit/shot_score.hpp"
#include "kit/shot_trial.hpp"

namespace bublarium::kit {
namespace {

// A person reads the end of a round before clicking it away.
constexpr int acknowledge_after = 40;
// The look-ahead tries the next ball after this many of the best first shots.
constexpr std::size_t looked_ahead = 6;
constexpr float next_shot_weight = 0.7F;
// A click the game did not take (the next ball still settling) is tried again a few frames later.
constexpr int click_again_after = 4;
// The colour aimer waits before its first shot and between shots, as a person looks at the board.
constexpr int colour_first_wait = 30;
constexpr int colour_least_wait = 8;
constexpr int colour_wait_spread = 30;

// How often a habit comes up: one frame in this many.
struct HabitChances {
    int pause;
    int longest_pause;
    int dump;
    int escape;
};
constexpr HabitChances aimed_habits{400, 60, 600, 900};
constexpr HabitChances wild_habits{400, 30, 2000, 3000};
// The wild bot's chances a frame: to click the end away, to aim again while the ball rests, to fire.
constexpr int wild_acknowledge = 8;
constexpr int wild_aim = 6;
constexpr int wild_fire = 3;
// An aim at a ball is off its centre by up to this many pixels either way.
constexpr int aim_spread = 4;

bool shot_ready(const State& s) { return s.kula[shot_slot] && !s.ruch && !s.animacja && !s.pause; }

bool round_shown_ended(const State& s) { return s.koniec_gry && (s.wygrana || s.przegrana); }

bool acknowledged(const State& s) { return s.wygrana_potwierdzenie || s.przegrana_potwierdzenie; }

bool hanging(const State& s, int i) { return s.laczenie[i] == laczenie_hanging && s.x[i] > board_left; }

}  // namespace

const char* strength_name(Strength strength) {
    switch (strength) {
        case Strength::Random: return "random";
        case Strength::Greedy: return "greedy";
        case Strength::LookAhead: return "lookahead";
        case Strength::Planner: return "planner";
        case Strength::Player: return "player";
        case Strength::Colour: return "colour";
        case Strength::Wild: return "wild";
    }
    return "";
}

Bot::Bot(Strength strength, unsigned int seed, Habits habits, const RoundPack& rounds)
    : strength_(strength),
      habits_(habits),
      random_(seed),
      mouse_{cannon_x, 0},
      cooldown_(strength == Strength::Colour ? colour_first_wait : 0) {
    if (strength == Strength::Planner) planner_.emplace(exact_look(), seed, rounds);
    if (strength == Strength::Player) planner_.emplace(player_look(), seed, rounds);
}

std::string Bot::script() const { return script_text(inputs_); }

void Bot::add(FrameInput& input, long long frame, Event event) {
    input.events.push_back(event);
    ScriptInput line;
    line.frame = frame;
    line.event = event;
    if (event.type == EventType::MouseMoved) line.mouse = input.mouse;
    inputs_.push_back(line);
}

void Bot::move(FrameInput& input, long long frame, MousePosition to) {
    mouse_ = to;
    input.mouse = to;
    add(input, frame, {EventType::MouseMoved, Key::Other});
}

FrameInput Bot::decide(const State& s, long long frame) {
    FrameInput input;
    input.mouse = mouse_;
    if (strength_ == Strength::Wild) return decide_wild(s, frame, input);
    if (round_shown_ended(s)) {
        if (++waited_ > acknowledge_after && !acknowledged(s)) press(input, frame);
        return input;
    }
    if (paused_by_habit(input, frame)) return input;
    if (cooldown_ > 0) {
        --cooldown_;
        return input;
    }
    // The planner plays shots out from a board at rest, as the game will play its shot.
    if (!shot_ready(s) || (planner_ && !board_at_rest(s))) return input;
    MousePosition to;
    if (aim(s, to)) move(input, frame, to);
    press(input, frame);
    cooldown_ = strength_ == Strength::Colour ? colour_least_wait + below(colour_wait_spread) : click_again_after;
    return input;
}

// True while the bot's own pause holds it back from anything else.
bool Bot::paused_by_habit(FrameInput& input, long long frame) {
    if (paused_for_ > 0) {
        if (--paused_for_ == 0) key(input, frame, Key::P);
        return true;
    }
    if (habits_.pauses && below(aimed_habits.pause) == 0) {
        key(input, frame, Key::P);
        paused_for_ = 1 + below(aimed_habits.longest_pause);
        return true;
    }
    if (habits_.dumps && below(aimed_habits.dump) == 0) key(input, frame, Key::D);
    if (habits_.escapes && below(aimed_habits.escape) == 0) key(input, frame, Key::Escape);
    return false;
}

FrameInput Bot::decide_wild(const State& s, long long frame, FrameInput input) {
    if (paused_for_ > 0 && --paused_for_ == 0) {
        key(input, frame, Key::P);
    } else if (habits_.pauses && paused_for_ == 0 && below(wild_habits.pause) == 0) {
        key(input, frame, Key::P);
        paused_for_ = 1 + below(wild_habits.longest_pause);
    }
    if (habits_.dumps && below(wild_habits.dump) == 0) key(input, frame, Key::D);
    if (habits_.escapes && below(wild_habits.escape) == 0) key(input, frame, Key::Escape);
    if (s.koniec_gry) {
        if (below(wild_acknowledge) == 0) press(input, frame);
    } else if (s.kolizja && below(wild_aim) == 0) {
        move(input, frame, aim_wild(s));
    }
    const bool can_fire = s.kula[shot_slot] && s.kolizja && !s.ruch && !s.animacja;
    if (can_fire && paused_for_ == 0 && below(wild_fire) == 0) press(input, frame);
    return input;
}

bool Bot::aim(const State& s, MousePosition& to) {
    if (strength_ == Strength::Colour) return aim_at_colour(s, to);
    if (planner_) {
        to = planner_->choose_aim(s);
        return true;
    }
    to = aim_by_guide(s);
    return true;
}

// At a hanging ball of the shot's colour, low on the board where one is; else at any hanging ball.
bool Bot::aim_at_colour(const State& s, MousePosition& to) {
    std::vector<int> same;
    std::vector<int> any;
    for (int i = 1; i < s.k; ++i) {
        if (s.kula[i] && hanging(s, i)) {
            any.push_back(i);
            if (s.kolor[i] == s.kolor[shot_slot]) same.push_back(i);
        }
    }
    const std::vector<int>& pool = same.empty() ? any : same;
    if (pool.empty()) return false;
    int chosen = pool[static_cast<std::size_t>(below(static_cast<int>(pool.size())))];
    if (below(2) == 0) {
        for (int i : pool) {
            if (s.y[i] > s.y[chosen]) chosen = i;
        }
    }
    to = {static_cast<int>(s.x[chosen]) + below(2 * aim_spread + 1) - aim_spread, static_cast<int>(s.y[chosen])};
    return true;
}

// Half the time at a hanging ball of the loaded colour, as a player would; otherwise anywhere in the wild box.
MousePosition Bot::aim_wild(const State& s) {
    if (below(2) == 0) {
        int candidates = 0;
        int chosen = 0;
        for (int i = 1; i < s.k; ++i) {
            if (hanging(s, i) && s.kolor[i] == s.kolor[shot_slot] && below(++candidates) == 0) chosen = i;
        }
        if (chosen != 0) {
            return {static_cast<int>(s.x[chosen]) + below(2 * aim_spread + 1) - aim_spread,
                    static_cast<int>(s.y[chosen])};
        }
    }
    return {wild_least.x + below(wild_most.x - wild_least.x + 1), wild_least.y + below(wild_most.y - wild_least.y + 1)};
}

MousePosition Bot::aim_by_guide(const State& s) {
    const std::vector<MousePosition>& aims = candidate_aims();
    if (strength_ == Strength::Random) return aims[static_cast<std::size_t>(below(static_cast<int>(aims.size())))];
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
    return aims[ties[static_cast<std::size_t>(below(static_cast<int>(ties.size())))]];
}

}  // namespace bublarium::kit
