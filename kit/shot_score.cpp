/*
 * Scores a shot at a mouse point by running the aim guide on a copy of the state to find where the
 * ball lands, then working out which hanging balls would pop and which would fall. ShotJudge
 * collects the hanging balls and their touching pairs once per state. judge then reuses them for
 * each aim from candidate_aims, and without gives the board after a chosen outcome for a
 * look-ahead. The judge keeps a reference to the state it was built from, so that state must
 * outlive it.
 */
#include "kit/shot_score.hpp"

#include <algorithm>

#include "ground/codes.hpp"
#include "ground/distance.hpp"
#include "ground/geometry.hpp"
#include "shooting/aim_guide.hpp"
#include "shooting/aiming.hpp"

namespace bublarium::kit {
namespace {

constexpr int aim_count = 60;
constexpr int aim_row_y = 60;
// Score weights: each popped ball, the shot included, earns 10, each dropped ball 20, and each
// removed paying special 15. A lost shot scores -200, and a landing that pops nothing below the
// loss line loses 500 more.
constexpr float pop_value = 10;
constexpr float drop_value = 20;
constexpr float special_value = 15;
constexpr float neighbour_value = 3;
constexpr float lost_shot_value = -200;
constexpr float below_line_value = -500;
constexpr int least_group = 3;

// A slot counts as a board ball when it is present, right of the left wall, marked no further than
// paired and hanging. Only these balls enter the judge's graph.
bool hanging(const State& s, int i) {
    return s.kula[i] && s.x[i] > left_wall_x && s.parowanie[i] <= parowanie_paired && s.laczenie[i] == laczenie_hanging;
}

// Only kinds up to specjal_last_matchable join a colour group, so other specials break a chain
// even when their kolor matches.
bool matches(const State& s, int i, int colour) {
    return s.specjal[i] <= specjal_last_matchable && s.kolor[i] == colour;
}

bool pays(int specjal) {
    return specjal == specjal_target || specjal == specjal_pass_through || specjal == specjal_question;
}

}  // namespace

const std::vector<MousePosition>& candidate_aims() {
    static const std::vector<MousePosition> aims = [] {
        std::vector<MousePosition> points;
        for (int n = 0; n < aim_count; ++n) {
            // Sixty points from board_left to right_wall_x inclusive, built once: n = 0 gives
            // board_left and n = 59 gives right_wall_x exactly, with integer steps between.
            points.push_back({board_left + n * (right_wall_x - board_left) / (aim_count - 1), aim_row_y});
        }
        return points;
    }();
    return aims;
}

ShotJudge::ShotJudge(const State& s) : s_(s), index_(slot_count, -1) {
    for (int i = 1; i < s.k; ++i) {
        if (hanging(s, i)) {
            index_[i] = static_cast<int>(balls_.size());
            balls_.push_back(i);
        }
    }
    // Two balls touch when their centres are within two radii plus two pixels, using slot 1's
    // radius for every ball. The pairs are found once here so every judge call reuses them.
    const float reach = static_cast<float>(2 * (s.r[1] + 1));
    neighbours_.resize(balls_.size());
    for (std::size_t a = 0; a < balls_.size(); ++a) {
        for (std::size_t b = a + 1; b < balls_.size(); ++b) {
            if (slot_distance(s, balls_[a], balls_[b]) <= reach) {
                neighbours_[a].push_back(static_cast<int>(b));
                neighbours_[b].push_back(static_cast<int>(a));
            }
        }
    }
}

std::vector<int> ShotJudge::touching(float x, float y) const {
    const float reach = static_cast<float>(2 * (s_.r[1] + 1));
    std::vector<int> near;
    for (std::size_t a = 0; a < balls_.size(); ++a) {
        if (distance(x, y, s_.x[balls_[a]], s_.y[balls_[a]]) <= reach) near.push_back(static_cast<int>(a));
    }
    return near;
}

ShotOutcome ShotJudge::judge(MousePosition aim, int colour) const {
    // The guide runs on a copy, and the landing point is preset to hidden_marker, so an unchanged
    // value means the guide found no landing.
    State guide = s_;
    guide.stan = aim_angle(guide, aim.x, aim.y);
    guide.pozx[guide_landing_point] = hidden_marker;
    guide.pozy[guide_landing_point] = hidden_marker;
    aim_guide(guide);
    const float x = guide.pozx[guide_landing_point];
    const float y = guide.pozy[guide_landing_point];
    ShotOutcome outcome;
    if (x == hidden_marker || y >= off_field_y) {
        outcome.value = lost_shot_value;
        return outcome;
    }
    const std::vector<int> near = touching(x, y);
    // A question shot takes the colour of a ball it touches.
    if (colour == kolor_question) {
        // When several touching balls qualify, the last one in balls_ order sets the colour. With
        // none, the colour stays kolor_question.
        for (int a : near) {
            if (s_.specjal[balls_[a]] <= specjal_last_matchable) colour = s_.kolor[balls_[a]];
        }
    }
    std::vector<bool> in_group(balls_.size());
    std::vector<int> group;
    // The group is seeded with the touching balls of the shot's colour, then grown breadth-first
    // through neighbours_, with in_group keeping each ball from being added twice.
    for (int a : near) {
        if (matches(s_, balls_[a], colour)) {
            in_group[a] = true;
            group.push_back(a);
        }
    }
    for (std::size_t n = 0; n < group.size(); ++n) {
        for (int b : neighbours_[group[n]]) {
            if (!in_group[b] && matches(s_, balls_[b], colour)) {
                in_group[b] = true;
                group.push_back(b);
            }
        }
    }
    // The shot counts as one group member, so two matching balls already make three and pop.
    // Otherwise the value favours touching many balls, matching ones, and landing high: near 2 and
    // group 1 at y 200 give 3 * (2 + 2) - 20 = -8.
    if (static_cast<int>(group.size()) + 1 < least_group) {
        outcome.value = neighbour_value * static_cast<float>(near.size() + 2 * group.size()) - y / 10;
        if (y > loss_line_y) outcome.value += below_line_value;
        return outcome;
    }
    // What stays hanging after the pop: reached from the ceiling band through touching balls.
    std::vector<bool> held(balls_.size());
    std::vector<int> reached;
    for (std::size_t a = 0; a < balls_.size(); ++a) {
        // The ceiling band reaches poz_belki plus one diameter and four pixels, and only balls
        // outside the popped group can hold others up.
        if (!in_group[a] && s_.y[balls_[a]] <= s_.poz_belki + 2 * s_.r[1] + 4) {
            held[a] = true;
            reached.push_back(static_cast<int>(a));
        }
    }
    for (std::size_t n = 0; n < reached.size(); ++n) {
        for (int b : neighbours_[reached[n]]) {
            if (!held[b] && !in_group[b]) {
                held[b] = true;
                reached.push_back(b);
            }
        }
    }
    float specials = 0;
    int dropped = 0;
    for (std::size_t a = 0; a < balls_.size(); ++a) {
        // Removed balls are the group plus every ball left unheld, and only the unheld ones count
        // as dropped.
        if (in_group[a] || !held[a]) {
            outcome.removed.push_back(balls_[a]);
            if (pays(s_.specjal[balls_[a]])) specials += special_value;
            if (!in_group[a]) ++dropped;
        }
    }
    // Example: two matching balls popped along with the shot and one ball dropped, with no
    // specials, give 10 * 3 + 20 * 1 = 50.
    outcome.value =
        pop_value * static_cast<float>(group.size() + 1) + drop_value * static_cast<float>(dropped) + specials;
    return outcome;
}

// Removed slots are moved to the parked spot and marked retired, so hanging() skips them when a
// new ShotJudge is built from the result.
State ShotJudge::without(const State& s, const ShotOutcome& outcome) {
    State after = s;
    for (int i : outcome.removed) {
        after.x[i] = parked_x;
        after.y[i] = parked_y;
        after.laczenie[i] = laczenie_retired;
    }
    return after;
}

}  // namespace bublarium::kit
