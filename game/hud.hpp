// The texts of the heads-up display.
#pragma once

#include <string>

#include "ground/texts.hpp"

namespace bublarium {

struct State;

// Takes the numbers the HUD shows; runs in running frames only, so a pause freezes the texts.
void take_hud_numbers(State& s);

// The rules keep the Polish texts; the window may show them in another language.
std::string punkty_text(const State& s, Language language = Language::pl);
std::string bonusy_text(const State& s, Language language = Language::pl);
std::string boom_text(const State& s, Language language = Language::pl);

extern const char* const gameover_text;
extern const char* const win_text;
extern const char* const pauza_text;
// Under a round-end message once a click leads on; UTF-8.
extern const char* const dalej_text;
// Over the win text when the win sets a record.
extern const char* const nowy_rekord_text;

}  // namespace bublarium
