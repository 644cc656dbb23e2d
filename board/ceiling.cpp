/*
 * Lowers the ceiling: when kul_do_opadania is zero or less and no ball is falling, opuszczanie is
 * set; with kolizja set and animacja clear, the target poz_belki drops one ball diameter and the
 * count restarts from kule_reg, while belka_y follows one pixel per call, carrying hanging balls.
 */
#include "board/ceiling.hpp"

#include "ground/codes.hpp"
#include "ground/state.hpp"

namespace bublarium {

void ceiling_descent(State& s) {
    if (s.kul_do_opadania <= 0) {
        s.opuszczanie = true;
        // No drop while a loose ball is still falling.
        for (int i = 0; i < s.k; ++i) {
            if (s.laczenie[i] == laczenie_falling) {
                s.opuszczanie = false;
            }
        }
    }
    if (s.opuszczanie && s.kolizja && !s.animacja) {
        s.poz_belki += 2 * s.r[1];
        s.opuszczanie = false;
        s.kul_do_opadania = s.kule_reg;
    }
    if (static_cast<float>(s.poz_belki) > s.belka_y) {
        s.belka_y += 1;
        s.ruch = false;
        for (int i = 0; i < s.k; ++i) {
            if (s.laczenie[i] == laczenie_hanging) {
                s.y[i] += 1;
            }
        }
    }
}

}  // namespace bublarium
