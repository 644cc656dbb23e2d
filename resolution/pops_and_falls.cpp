/*
 * Advances one ball's pop, sinking or fall by a frame, writing the shape's size and place for
 * drawing and parking the ball once it is done. Sinking and rolling share the clock czas.
 */
#include "resolution/pops_and_falls.hpp"


#include "ground/ball_shape.hpp"
#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/sine_cosine.hpp"
#include "ground/state.hpp"
#include "resolution/special_balls.hpp"

namespace bublarium {

void pop_step(State& s, int i, BallShape& shape) {
    if (s.parowanie[i] == parowanie_doomed) {
        shape.radius = static_cast<float>(s.z[i]);
        s.parowanie[i] = parowanie_popping;
        s.laczenie[i] = laczenie_popping;
        s.score += 15;
        pay_kind_reward(s, i);
    }
    // A ball that starts popping above shrinks in the same call, so its first frame already shows
    // z − 1; below a radius of 1 it is parked, and z is set back to r[1].
    if (s.parowanie[i] == parowanie_popping) {
        s.z[i] -= 1;
        shape.radius = static_cast<float>(s.z[i]);
        shape.origin_x = static_cast<float>(s.z[i]);
        shape.origin_y = static_cast<float>(s.z[i]);
        if (shape.radius < 1) {
            s.kula[i] = false;
            s.x[i] = parked_x;
            s.y[i] = popped_y;
            s.z[i] = s.r[1];
            s.parowanie[i] = parowanie_popped;
        }
    }
}

void sinking_step(State& s, int i) {
    if (s.laczenie[i] != laczenie_sinking) {
        return;
    }
    // czas is shared, so each sinking ball adds 0.05 to it per frame; one ball alone needs 1200
    // frames to reach 60.
    s.czas = static_cast<float>(s.czas + 0.05);
    s.kolor[i] = kolor_sinking;
    if (s.czas >= 60) {
        s.laczenie[i] = laczenie_falling;
        s.kolor[i] = kolor_lost;
    }
}

void fall_step(State& s, int i, BallShape& shape) {
    if (s.laczenie[i] != laczenie_falling) {
        return;
    }
    s.parowanie[i] = parowanie_unpaired;
    if (s.y[i] < roll_line_y) {
        // Each frame the ball drops 2.5 % of its height further, slightly less on the right.
        s.y[i] = static_cast<float>(s.y[i] * 1.025 - s.x[i] * 0.0015);
        // From y 200 at x 100 the next y is 205 − 0.15 = 204.85.
        s.ruch = false;
        s.animacja = true;
    }
    if (s.y[i] >= roll_line_y && s.x[i] < roll_end_x) {
        // Rolling along the bottom, bobbing on the shared clock.
        s.czas = static_cast<float>(s.czas + s.x[i] * 0.001);
        s.y[i] = rolling_height(s.czas);
        s.x[i] += 5;
        s.animacja = true;
        // The early return keeps a rolling ball out of the drop-out test until it passes
        // roll_end_x.
        return;
    }
    if (s.x[i] > drop_out_x) {
        s.y[i] += 2;
        s.animacja = false;
        s.ruch = false;
    }
    if (s.y[i] > window_size) {
        s.x[i] = parked_x;
        shape.x = s.x[i];
        shape.y = s.y[i];
        s.czas = 0;
        s.laczenie[i] = laczenie_retired;
        pay_kind_reward(s, i);
        s.kula[i] = false;
        // The count grows by one for each lost ball, to at most 12, and stops growing once the
        // game is over.
        if (s.kul_do_opadania <= 11 && !s.koniec_gry) {
            s.kul_do_opadania += 1;
        }
    }
}

float rolling_height(float czas) { return static_cast<float>(roll_y + 2 * sine(0.99 * czas)); }

}  // namespace bublarium
