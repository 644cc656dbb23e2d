// The whole game state: every ball slot, counter and flag the phases share.
#pragma once

#include <array>

namespace bublarium {

constexpr int slot_count = 501;  // slots 0..500
constexpr int shot_slot = 500;
constexpr int first_loaded_slot = 150;
constexpr int round_count = 24;

struct State {
    // Ball slots: 0 cannon, 1..k-1 board, k loaded, k+1 next, k+2..499 queue, 500 shot.
    std::array<float, slot_count> x{};
    std::array<float, slot_count> y{};
    std::array<bool, slot_count> kula{};
    std::array<int, slot_count> z{};
    std::array<int, slot_count> laczenie{};
    std::array<int, slot_count> parowanie{};
    std::array<int, slot_count> specjal{};
    std::array<int, slot_count> kolor{};

    int k = first_loaded_slot;
    std::array<int, 2> r{0, 12};
    unsigned int s = 6;
    int szer = 0;
    int poz_belki = 12 - 5;
    int kul_do_opadania = 6;
    int kule_reg = 6;
    bool opuszczanie = false;
    int bonus = 0;
    int score = 0;
    unsigned int points = 0;
    int liczba_kolorow = 5;
    float ruchx = 0;
    float ruchy = 0;
    bool ruch = false;
    bool kolizja = true;
    bool animacja = false;
    bool przenikanie = false;
    bool aktualizacja_parowania = false;
    bool losowanie = false;
    bool losowanie_k = false;
    float czas = 0;
    bool koniec_gry = true;
    bool wygrana = false;
    bool wygrana_potwierdzenie = false;
    bool przegrana = false;
    bool przegrana_potwierdzenie = false;
    int bezczynny = 0;
    int bezczynny_wygrana = 121;
    int bezczynny_przegrana = 121;
    bool pause = false;
    bool pozorna_kolizja = false;
    int c = 1;
    std::array<float, 10> pozx{};
    std::array<float, 10> pozy{};
    std::array<int, 10> pozycjax{};
    std::array<int, 10> pozycjay{};
    std::array<int, 10> rotacja{};
    int wyj_e = 0;
    std::array<bool, round_count + 1> wybor_lvl{false, true};
    std::array<bool, round_count + 1> lvl{false, true};
    int menu_start = 0;
    int menu_rotacja = 0;
    float menu_pos = 0;
    bool kontynuacja = false;
    bool pierwszy = true;
    bool zmiana_tytulu = false;

    // The ceiling object `belka`: only its y moves (x stays 30); it is never drawn.
    float belka_y = 12 - 5;
    // The cannon angle of the most recent running frame (aiming writes it, launch and guide read it).
    float stan = 0;
    // The numbers of the HUD texts, taken in running frames so that a pause freezes them.
    int hud_score = 0;
    int hud_bonus = 0;
    int hud_kul_do_opadania = 0;
    // Where the landing marker `zderzenie` was placed by the latest trace.
    float zderzenie_x = 0;
    float zderzenie_y = 0;
};

}  // namespace bublarium
