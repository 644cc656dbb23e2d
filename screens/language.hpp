// The language the window shows its texts and lettered pictures in, chosen once at start-up: from the
// desktop's LANGUAGE, LC_ALL, LC_MESSAGES or LANG, unless --lang names one. The rules keep their Polish
// texts (the titles, the HUD strings); the window shows them through the chosen language's catalogue.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ground/texts.hpp"

namespace bublarium {

void choose_language(const Language& language);
const Language& shown_language();
// The text of the key in the shown language.
const char* shown_text(TextKey key);
// A UTF-8 title of the rules, as the window shows it: made anew from its numbers in the shown language.
std::string shown_title(const std::string& title);
// The language of a catalogue code ("pl", "de", "pt_BR"), for --lang; false for a code without a catalogue.
bool language_named(const std::string& name, Language& language);
// The desktop's language as gettext chooses it from the environment: the first of LANGUAGE's list that
// has a catalogue, else the one of LC_ALL, LC_MESSAGES or LANG, the first of them set ("de_AT.UTF-8"
// tries de_AT, then de). Polish when none of them names a language with a catalogue.
Language desktop_language(const std::function<const char*(const char*)>& variable);
// The same from this process's environment.
Language desktop_language();
// The codes of the languages the game has catalogues of, as po/LINGUAS lists them.
std::vector<std::string> catalogue_codes();

}  // namespace bublarium
