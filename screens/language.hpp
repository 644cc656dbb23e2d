// The language the window shows its texts and lettered pictures in, chosen once at start-up. The rules
// keep their Polish texts (the titles, the HUD strings); the window swaps them only as it shows them.
#pragma once

#include <string>

#include "ground/texts.hpp"

namespace bublarium {

void choose_language(Language language);
Language shown_language();
// The text of the key in the shown language.
const char* shown_text(TextKey key);
// A UTF-8 title of the rules, as the window shows it: its words in the shown language.
std::string shown_title(const std::string& title);
// "pl" or "en" as a language, for --lang; nothing for another word.
bool language_named(const std::string& name, Language& language);

}  // namespace bublarium
