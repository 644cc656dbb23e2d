#include "game/ball_pass.hpp"

#include <algorithm>

#include "game/ball_look.hpp"
#include "game/host.hpp"
#include "ground/codes.hpp"
#include "ground/distance.hpp"
#include "ground/frame_counts.hpp"
#include "ground/sine_cosine.hpp"
#include "ground/state.hpp"
#include "resolution/pops_and_falls.hpp"

namespace bublarium {
namespace {

// After a long idle time the balls near the predicted landing point shake to hint at it.
void idle_hint(const State& s, int i, BallShape& shape) {
    if (s.bezczynny > idle_hint_start && i < s.k &&
        distance(s.pozx[guide_landing_point], s.pozy[guide_landing_point], s.x[i], s.y[i]) <=
            static_cast<float>(4 * s.r[1])) {
        shape.x = shaken_x(s.x[i], s.bezczynny);
        shape.y = shaken_y(s.y[i], s.bezczynny);
    }
}

bool at_rest(const State& s, int i) {
    return s.parowanie[i] != parowanie_doomed && s.parowanie[i] != parowanie_popping &&
           s.laczenie[i] != laczenie_falling && s.laczenie[i] != laczenie_sinking && has_valid_look(s, i);
}

void pass_slot(State& s, Host& host, int i) {
    BallShape shape;
    shape.slot = i;
    shape.radius = static_cast<float>(s.z[i]);
    shape.origin_x = static_cast<float>(s.r[1]);
    shape.origin_y = static_cast<float>(s.r[1]);
    shape.x = s.x[i];
    shape.y = s.y[i];
    idle_hint(s, i, shape);
    choose_look(s, i, shape, host.console());
    pop_step(s, i, shape);
    sinking_step(s, i);
    fall_step(s, i, shape);
    if (i == shot_slot && s.przenikanie) {
        shape.outline = true;
    }
    if (s.kula[i]) {
        host.draw_ball(shape);
    }
}

}  // namespace

float shaken_x(float x, int bezczynny) { return static_cast<float>(x + sine(20 * bezczynny)); }

float shaken_y(float y, int bezczynny) { return static_cast<float>(y + cosine(20 * bezczynny)); }

void ball_pass(State& s, Host& host) {
    // The loaded ball is shown as the shot, not in its own slot.
    s.kula[s.k] = false;
    // Idle counts past the hint's end start its cycle again.
    if (s.bezczynny > idle_hint_end) {
        s.bezczynny = idle_hint_restart;
    }
    // Where nothing is shown, a ball at rest with a valid look changes nothing in the pass.
    const bool shown = host.shows_balls();
    const auto visit = [&](int i) {
        if (shown || !at_rest(s, i)) {
            pass_slot(s, host, i);
        }
    };
    visit(shot_slot);
    // The shot slot comes first and only once, even when the next slot would reach it.
    for (int i = std::min(s.k + 1, shot_slot - 1); i >= 1; --i) {
        visit(i);
    }
    s.kula[s.k] = true;
}

}  // namespace bublarium
