/*
 * Parks every board slot as a plain, loaded ball, then resets the counters, scores and round flags
 * to a round's start.
 */
#include "game/reset.hpp"

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium {

void reset(State& s) {
    // Slot 0 is left untouched; its position is copied into the shot slot below.
    for (int i = 1; i <= shot_slot; ++i) {
        s.x[i] = parked_x;
        s.y[i] = parked_y;
        // Every slot takes its z from r[1].
        s.z[i] = s.r[1];
        s.parowanie[i] = parowanie_unpaired;
        s.laczenie[i] = laczenie_hanging;
        s.kula[i] = true;
        s.specjal[i] = specjal_plain;
    }
    // This must come after the loop, which has just parked the shot slot as well.
    s.x[shot_slot] = s.x[0];
    s.y[shot_slot] = s.y[0];
    s.ruchx = 0;
    s.ruchy = 0;
    // With r[1] at 20, poz_belki is 15, and belka_y at the end copies that value as a float, so it
    // must be set after this line.
    s.poz_belki = s.r[1] - 5;
    s.kul_do_opadania = 6;
    s.kule_reg = 6;
    s.bonus = 0;
    s.score = 0;
    s.k = first_loaded_slot;
    s.kontynuacja = false;
    s.ruch = false;
    s.animacja = false;
    s.koniec_gry = false;
    s.wygrana = false;
    s.przegrana = false;
    s.bezczynny_wygrana = 0;
    s.bezczynny_przegrana = 0;
    s.wygrana_potwierdzenie = false;
    s.przegrana_potwierdzenie = false;
    s.przenikanie = false;
    s.kolizja = true;
    s.pozorna_kolizja = false;
    s.opuszczanie = false;
    s.belka_y = static_cast<float>(s.poz_belki);
}

}  // namespace bublarium
