#include "shooting/flight.hpp"

#include "ground/codes.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "shooting/shot_velocity.hpp"

namespace bublarium {
namespace {

void launch(State& s) {
    const Step step = shot_step(s.stan, s.s);
    s.ruchx = step.x;
    s.ruchy = step.y;
    s.kolizja = false;
    if (s.bonus > 0) {
        s.bonus -= 1;
    }
    s.kul_do_opadania -= 1;
}

// A shot that met no ball retires its slot and loads the next ball.
void lose_shot(State& s) {
    shot_to_rest(s);
    s.specjal[shot_slot] = specjal_plain;
    s.przenikanie = false;
    // Past the last loaded slot there is no next ball: a game has lost the round before, a replay's
    // state from a stranger may not have.
    if (s.k < last_loaded_slot) {
        s.x[s.k] = parked_x;
        s.y[s.k] = off_field_y;
        s.laczenie[s.k] = laczenie_retired;
        s.kolor[shot_slot] = s.kolor[s.k + 1];
        s.k += 1;
    }
}

}  // namespace

void shot_to_rest(State& s) {
    s.ruch = false;
    s.kolizja = true;
    s.ruchx = 0;
    s.ruchy = 0;
    s.x[shot_slot] = cannon_x;
    s.y[shot_slot] = cannon_y;
}

void shot_flight(State& s) {
    s.x[shot_slot] += s.ruchx;
    s.y[shot_slot] += s.ruchy;
    if (s.ruch && s.kolizja && !s.animacja) {
        launch(s);
    }
    if (s.x[shot_slot] <= left_bounce_x || s.x[shot_slot] >= right_bounce_x) {
        s.ruchx = -s.ruchx;
    }
    if (s.y[shot_slot] <= s.r[1] + s.poz_belki + 5 && !s.przenikanie) {
        s.ruchy = -s.ruchy;
    }
    if (s.y[shot_slot] > cannon_y || s.y[shot_slot] <= 0) {
        lose_shot(s);
    }
}

}  // namespace bublarium
