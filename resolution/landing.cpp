#include "resolution/landing.hpp"

#include <cmath>

#include "board/cell_snap.hpp"
#include "ground/board_scans.hpp"
#include "ground/codes.hpp"
#include "ground/constants.hpp"
#include "ground/distance.hpp"
#include "ground/state.hpp"
#include "resolution/group_marking.hpp"
#include "resolution/special_balls.hpp"
#include "shooting/flight.hpp"

namespace bublarium {
namespace {

// Lands the shot against ball i; returns the reference ball the scan goes on after.
int land(State& s, const BoardScans& scans, int i) {
    const int k = s.k;
    s.score += 10;
    s.kolor[k] = s.kolor[shot_slot];
    if (s.kolor[shot_slot] == kolor_question) {
        // A question shot takes the colour of the ball it touched, before the reference may move.
        s.kolor[k] = s.kolor[i];
        s.specjal[shot_slot] = specjal_plain;
    }
    s.kolor[shot_slot] = s.kolor[k + 1];
    s.aktualizacja_parowania = true;
    s.zmiana_tytulu = true;

    const Snap cell = snap_to_cell(s, i, s.x[shot_slot], s.y[shot_slot], s.ruchy);
    s.x[k] = cell.x;
    s.y[k] = cell.y;

    scans.landing_repair(s);
    kind_changes(s);
    group_test(s);
    scans.group_flood(s);
    kind_cleanup(s);
    s.k += 1;
    shot_to_rest(s);
    return cell.reference;
}

}  // namespace

bool landing_scan(State& s, const BoardScans& scans) {
    if (!s.ruch || s.animacja || s.przenikanie) {
        return false;
    }
    const float contact = static_cast<float>(2 * (s.r[1] - 3));
    // A landing does not stop the scan: it goes on after the reference ball with the reset shot. Past the
    // last loaded slot there is no next ball: a game has lost the round before, a replay's state from a
    // stranger (a ball at the cannon) may not have.
    for (int i = 1; i < s.k && s.k < last_loaded_slot; ++i) {
        if (slot_distance(s, shot_slot, i) <= contact && s.laczenie[i] >= laczenie_sinking) {
            i = land(s, scans, i);
        }
    }
    return true;
}

}  // namespace bublarium
