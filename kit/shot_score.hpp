// What a shot at a mouse point is worth, judged from the aim guide's landing cell on a copy of the state.
#pragma once

#include <vector>

#include "game/frame_input.hpp"
#include "ground/state.hpp"

namespace bublarium::kit {

// About sixty mouse points across the top of the field, one per aim the bot considers.
const std::vector<MousePosition>& candidate_aims();

struct ShotOutcome {
    float value = 0;
    std::vector<int> removed;  // the board slots the shot would pop or drop
};

// The board as the bot sees it before one shot: the hanging balls and which of them touch.
class ShotJudge {
public:
    explicit ShotJudge(const State& s);

    // The guide's landing of a ball of `colour` shot at `aim`, and the balls it would pop and drop.
    ShotOutcome judge(MousePosition aim, int colour) const;

    // `s` with the outcome's balls taken off the board, for a look-ahead.
    static State without(const State& s, const ShotOutcome& outcome);

private:
    std::vector<int> touching(float x, float y) const;

    const State& s_;
    std::vector<int> balls_;                    // hanging board slots
    std::vector<std::vector<int>> neighbours_;  // by index into balls_
    std::vector<int> index_;                    // slot -> index into balls_, or -1
};

}  // namespace bublarium::kit
