/*
 * A new State gets its cannon placed and a round chosen. build_round later resets the State and
 * builds that round's wall.
 */
#include "game/start_round.hpp"

#include "board/wall.hpp"
#include "game/frame.hpp"
#include "game/reset.hpp"
#include "ground/geometry.hpp"

namespace bublarium {

void choose_round(State& s, int round) {
    s.lvl.fill(false);
    s.lvl[round] = true;
    s.wyj_e = round;
    s.pierwszy = true;
    s.zmiana_tytulu = true;
}

State started_round(int round) {
    State s;
    place_cannon(s, window_size);
    choose_round(s, round);
    return s;
}

void build_round(State& s, const RoundPack& pack) {
    reset(s);
    wall(s, pack);
    // Clearing pierwszy marks the chosen round's board as built.
    s.pierwszy = false;
}

}  // namespace bublarium
