// What must hold of the game state after any frame: codes inside their tables, slots and counters in range.
#pragma once

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "ground/codes.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium::reference {

// Lists every specjal code a board or queue slot may hold; any other value puts the slot out of
// bounds.
inline bool valid_kind(int specjal) {
    switch (specjal) {
        case specjal_plain:
        case specjal_target:
        case specjal_pass_through:
        case specjal_question:
        case specjal_ice:
        case specjal_egg_one_hit:
        case specjal_egg_two_hits:
        case specjal_sleeping:
        case specjal_universal: return true;
        default: return false;
    }
}

// parowanie is either unpaired or within the range from paired to popped inclusive.
inline bool valid_mark(int parowanie) {
    return parowanie == parowanie_unpaired || (parowanie >= parowanie_paired && parowanie <= parowanie_popped);
}

// A board or queue colour: a plain one, or one of a lost board.
inline bool valid_colour(int kolor) { return kolor >= kolor_green && kolor <= kolor_sinking; }

// Counts the hanging slots right of board_left among slots 1 to k - 1.
inline unsigned hanging_on_board(const State& s) {
    unsigned n = 0;
    for (int i = 1; i < s.k; ++i) {
        if (s.laczenie[i] == laczenie_hanging && s.x[i] > board_left) ++n;
    }
    return n;
}

// A slot passes when laczenie and parowanie are within their ranges, z is 1 to 12, and both
// coordinates are finite. The shot slot skips the kind and colour tests, and broken() applies its
// own stricter ones to it.
inline bool slot_in_bounds(const State& s, int i) {
    return s.laczenie[i] >= laczenie_unreached && s.laczenie[i] <= laczenie_retired && valid_mark(s.parowanie[i]) &&
           s.z[i] >= 1 && s.z[i] <= 12 && std::isfinite(s.x[i]) && std::isfinite(s.y[i]) &&
           (i == shot_slot || (valid_kind(s.specjal[i]) && valid_colour(s.kolor[i])));
}

inline std::string describe_slot(const State& s, int i) {
    std::ostringstream out;
    out << "slot " << i << ": laczenie " << s.laczenie[i] << " parowanie " << s.parowanie[i] << " specjal "
        << s.specjal[i] << " kolor " << s.kolor[i] << " z " << s.z[i] << " at (" << s.x[i] << ", " << s.y[i] << ")";
    return out.str();
}

// Everything that must hold after any frame; returns the first thing that does not, or an empty string.
inline std::string broken(const State& s) {
    using std::to_string;
    // The checks run in a fixed order and the first failure is returned, so a bad k is reported
    // before any slot.
    if (s.k < first_loaded_slot || s.k > last_loaded_slot) return "k " + to_string(s.k);
    for (int i = 1; i <= shot_slot; ++i) {
        if (!slot_in_bounds(s, i)) return describe_slot(s, i);
    }
    // The shot slot may hold only a plain or question ball, coloured green to cyan or with the
    // question colour.
    if (s.specjal[shot_slot] != specjal_plain && s.specjal[shot_slot] != specjal_question)
        return "shot kind " + to_string(s.specjal[shot_slot]);
    if (!(s.kolor[shot_slot] >= kolor_green && s.kolor[shot_slot] <= kolor_cyan) &&
        s.kolor[shot_slot] != kolor_question) {
        return "shot colour " + to_string(s.kolor[shot_slot]);
    }
    if (s.liczba_kolorow < 1 || s.liczba_kolorow > 5) return "liczba_kolorow " + to_string(s.liczba_kolorow);
    // The count to the next ceiling drop stays between zero and the larger of 12 and kule_reg.
    if (s.kul_do_opadania < 0 || s.kul_do_opadania > std::max(12, s.kule_reg)) {
        return "kul_do_opadania " + to_string(s.kul_do_opadania) + " with kule_reg " + to_string(s.kule_reg);
    }
    // The ceiling may stand above its target by at most 24 pixels, and never below it.
    if (s.belka_y > static_cast<float>(s.poz_belki) || s.poz_belki - s.belka_y > 24) {
        return "ceiling at " + to_string(s.belka_y) + " for " + to_string(s.poz_belki);
    }
    if (s.bonus < 0) return "bonus " + to_string(s.bonus);
    // Until the game has ended, the shot slot must be loaded.
    if (!s.koniec_gry && !s.kula[shot_slot]) return "no ball loaded during play";
    return {};
}

}  // namespace bublarium::reference
