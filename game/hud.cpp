#include "game/hud.hpp"

#include "ground/state.hpp"
#include "ground/to_string.hpp"

namespace bublarium {

void take_hud_numbers(State& s) {
    s.hud_score = s.score;
    s.hud_bonus = s.bonus;
    s.hud_kul_do_opadania = s.kul_do_opadania;
}

std::string punkty_text(const State& s) { return "Punkty: \n" + to_string(s.hud_score); }

std::string bonusy_text(const State& s) { return "Bonus: " + to_string(s.hud_bonus); }

std::string boom_text(const State& s) { return "Boom: " + to_string(s.hud_kul_do_opadania); }

const char* const gameover_text = "Koniec Gry\n";
const char* const win_text = "Wygrana\n";
const char* const pauza_text = "PAUZA\n";
const char* const dalej_text = "Kliknij, aby grać dalej";
const char* const nowy_rekord_text = "Nowy rekord!";

}  // namespace bublarium
