/*
 * The HUD shows copies of the score, bonus and kul_do_opadania kept in the State's hud_ fields,
 * not the live values. take_hud_numbers refreshes those copies, and each number text joins a
 * translated label to one copy.
 */
#include "game/hud.hpp"

#include "ground/state.hpp"
#include "ground/texts.hpp"
#include "ground/to_string.hpp"

namespace bublarium {

void take_hud_numbers(State& s) {
    s.hud_score = s.score;
    s.hud_bonus = s.bonus;
    // Each text reads only its own hud_ copy, so a number changed since the last refresh is not
    // shown yet.
    s.hud_kul_do_opadania = s.kul_do_opadania;
}

std::string punkty_text(const State& s, Language language) {
    return text(TextKey::punkty, language) + to_string(s.hud_score);
}

std::string bonusy_text(const State& s, Language language) {
    return text(TextKey::bonus, language) + to_string(s.hud_bonus);
}

std::string boom_text(const State& s, Language language) {
    return text(TextKey::boom, language) + to_string(s.hud_kul_do_opadania);
}

// These five texts are set once, during static initialisation, by the one-argument text, so they
// do not follow a language argument the way the number texts do.
const char* const gameover_text = text(TextKey::koniec_gry);
const char* const win_text = text(TextKey::wygrana);
const char* const pauza_text = text(TextKey::pauza);
const char* const dalej_text = text(TextKey::dalej);
const char* const nowy_rekord_text = text(TextKey::nowy_rekord);

}  // namespace bublarium
