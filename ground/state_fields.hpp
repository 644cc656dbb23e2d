// Every field of the game state, listed once with its name and how the simulator's trace shows it.
#pragma once

#include <cstddef>

#include "ground/member_count.hpp"
#include "ground/state.hpp"

namespace bublarium {

// How the simulator's trace shows a field. The trace's fields and their order are fixed, so a field
// added later is listed `untraced` unless the trace is meant to change.
struct Traced {};      // under its own name, in the order listed below
struct SlotColumn {};  // as a column of every row of `slots`, in the order listed below
struct Untraced {};

inline constexpr Traced traced{};
inline constexpr SlotColumn slot_column{};
inline constexpr Untraced untraced{};

// The arrays of the ball slots, in the order of a row of `slots`: visit(name, field).
template <typename S, typename Visit>
constexpr void for_each_slot_field(S& s, Visit&& visit) {
    visit("x", s.x);
    visit("y", s.y);
    visit("kula", s.kula);
    visit("z", s.z);
    visit("laczenie", s.laczenie);
    visit("parowanie", s.parowanie);
    visit("specjal", s.specjal);
    visit("kolor", s.kolor);
}

// Every field of `s` (a State, const or not): visit(name, field, traced or slot_column or untraced).
// Whatever must see the whole state goes through here, so a new field cannot be left out of it.
template <typename S, typename Visit>
constexpr void for_each_field(S& s, Visit&& visit) {
    for_each_slot_field(s, [&visit](const char* name, auto& field) { visit(name, field, slot_column); });

    visit("k", s.k, traced);
    visit("score", s.score, traced);
    visit("bonus", s.bonus, traced);
    visit("kul_do_opadania", s.kul_do_opadania, traced);
    visit("kule_reg", s.kule_reg, traced);
    visit("poz_belki", s.poz_belki, traced);
    visit("points", s.points, traced);
    visit("liczba_kolorow", s.liczba_kolorow, traced);
    visit("c", s.c, traced);
    visit("bezczynny", s.bezczynny, traced);
    visit("bezczynny_wygrana", s.bezczynny_wygrana, traced);
    visit("bezczynny_przegrana", s.bezczynny_przegrana, traced);
    visit("wyj_e", s.wyj_e, traced);
    visit("belka_y", s.belka_y, traced);
    visit("ruchx", s.ruchx, traced);
    visit("ruchy", s.ruchy, traced);
    visit("czas", s.czas, traced);
    visit("stan", s.stan, traced);
    visit("ruch", s.ruch, traced);
    visit("kolizja", s.kolizja, traced);
    visit("animacja", s.animacja, traced);
    visit("przenikanie", s.przenikanie, traced);
    visit("opuszczanie", s.opuszczanie, traced);
    visit("aktualizacja_parowania", s.aktualizacja_parowania, traced);
    visit("koniec_gry", s.koniec_gry, traced);
    visit("wygrana", s.wygrana, traced);
    visit("przegrana", s.przegrana, traced);
    visit("wygrana_potwierdzenie", s.wygrana_potwierdzenie, traced);
    visit("przegrana_potwierdzenie", s.przegrana_potwierdzenie, traced);
    visit("pause", s.pause, traced);
    visit("kontynuacja", s.kontynuacja, traced);
    visit("pozx", s.pozx, traced);
    visit("pozy", s.pozy, traced);

    visit("r", s.r, untraced);
    visit("s", s.s, untraced);
    visit("szer", s.szer, untraced);
    visit("losowanie", s.losowanie, untraced);
    visit("losowanie_k", s.losowanie_k, untraced);
    visit("pozorna_kolizja", s.pozorna_kolizja, untraced);
    visit("pozycjax", s.pozycjax, untraced);
    visit("pozycjay", s.pozycjay, untraced);
    visit("rotacja", s.rotacja, untraced);
    visit("wybor_lvl", s.wybor_lvl, untraced);
    visit("lvl", s.lvl, untraced);
    visit("menu_start", s.menu_start, untraced);
    visit("menu_rotacja", s.menu_rotacja, untraced);
    visit("menu_pos", s.menu_pos, untraced);
    visit("pierwszy", s.pierwszy, untraced);
    visit("zmiana_tytulu", s.zmiana_tytulu, untraced);
    visit("hud_score", s.hud_score, untraced);
    visit("hud_bonus", s.hud_bonus, untraced);
    visit("hud_kul_do_opadania", s.hud_kul_do_opadania, untraced);
    visit("zderzenie_x", s.zderzenie_x, untraced);
    visit("zderzenie_y", s.zderzenie_y, untraced);
}

namespace state_fields {

constexpr std::size_t listed() {
    State s{};
    std::size_t count = 0;
    for_each_field(s, [&count](const char*, auto&, auto) { ++count; });
    return count;
}

}  // namespace state_fields

// A member count rather than a comparison of sizes: a new bool or char can fit into padding and leave
// sizeof(State) unchanged, while every new member raises the count.
static_assert(member_count<State>() == state_fields::listed(), "a field of State is missing from for_each_field");

}  // namespace bublarium
