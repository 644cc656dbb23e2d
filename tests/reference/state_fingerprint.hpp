// A hash of every variable of the game state, bit for bit, to compare two runs frame by frame.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "ground/state.hpp"

namespace bublarium::reference {

// The hash is 64-bit FNV-1a. Each byte is XORed into the hash, which is then multiplied by the FNV
// prime.
class Fingerprint {
public:
    template <typename T>
    void add(const T& value) {
        // Copying the value into a byte buffer hashes its exact object representation, so two
        // values that compare equal but differ in bits hash differently.
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash_ = (hash_ ^ b) * 1099511628211ULL;
        }
    }
    // An array is hashed element by element in index order, through the overload for a single
    // value.
    template <typename T, std::size_t N>
    void add(const std::array<T, N>& values) {
        for (const T& v : values) {
            add(v);
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    // The FNV-1a 64-bit offset basis is the starting value, so an object with nothing added
    // returns it unchanged.
    std::uint64_t hash_ = 14695981039346656037ULL;
};

// Fields are added in a fixed order, and changing that order changes every fingerprint. A State
// field missing from this list is never compared between runs.
inline std::uint64_t state_fingerprint(const State& s) {
    Fingerprint f;
    f.add(s.x);
    f.add(s.y);
    f.add(s.kula);
    f.add(s.z);
    f.add(s.laczenie);
    f.add(s.parowanie);
    f.add(s.specjal);
    f.add(s.kolor);
    f.add(s.k);
    f.add(s.r);
    f.add(s.s);
    f.add(s.szer);
    f.add(s.poz_belki);
    f.add(s.kul_do_opadania);
    f.add(s.kule_reg);
    f.add(s.opuszczanie);
    f.add(s.bonus);
    f.add(s.score);
    f.add(s.points);
    f.add(s.liczba_kolorow);
    f.add(s.ruchx);
    f.add(s.ruchy);
    f.add(s.ruch);
    f.add(s.kolizja);
    f.add(s.animacja);
    f.add(s.przenikanie);
    f.add(s.aktualizacja_parowania);
    f.add(s.losowanie);
    f.add(s.losowanie_k);
    f.add(s.czas);
    f.add(s.koniec_gry);
    f.add(s.wygrana);
    f.add(s.wygrana_potwierdzenie);
    f.add(s.przegrana);
    f.add(s.przegrana_potwierdzenie);
    f.add(s.bezczynny);
    f.add(s.bezczynny_wygrana);
    f.add(s.bezczynny_przegrana);
    f.add(s.pause);
    f.add(s.pozorna_kolizja);
    f.add(s.c);
    f.add(s.pozx);
    f.add(s.pozy);
    f.add(s.pozycjax);
    f.add(s.pozycjay);
    f.add(s.rotacja);
    f.add(s.wyj_e);
    f.add(s.wybor_lvl);
    f.add(s.lvl);
    f.add(s.menu_start);
    f.add(s.menu_rotacja);
    f.add(s.menu_pos);
    f.add(s.kontynuacja);
    f.add(s.pierwszy);
    f.add(s.zmiana_tytulu);
    f.add(s.belka_y);
    f.add(s.stan);
    f.add(s.hud_score);
    f.add(s.hud_bonus);
    f.add(s.hud_kul_do_opadania);
    f.add(s.zderzenie_x);
    f.add(s.zderzenie_y);
    return f.value();
}

}  // namespace bublarium::reference
