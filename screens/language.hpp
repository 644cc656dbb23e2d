// The language the window shows its texts and lettered pictures in, chosen once at start-up: from the
// desktop's LANGUAGE, LC_ALL, LC_MESSAGES or LANG, unless --lang names one. The rules keep their Polish
// texts (the titles, the HUD strings); the window shows them through the chosen language's catalogue.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ground/texts.hpp"
#include "menus/progress_file.hpp"

namespace bublarium {

void choose_language(const Language& language);
const Language& shown_language();
// The text of the key in the shown language.
const char* shown_text(TextKey key);
// The built-in rounds, their names in the shown language; a pack's names are its own.
RoundsInPlay shown_built_in_rounds();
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
// The variable of this process's environment, or nullptr.
const char* process_variable(const char* name);
// The code of a language asked for whose catalogue cannot be read, empty when there is none: `asked`
// (by --lang or the settings) when it has no catalogue; else the first language the desktop asks for,
// before the one shown, that the game has a translation into but cannot find.
std::string missing_catalogue(const std::optional<std::string>& asked,
                              const std::function<const char*(const char*)>& variable);
// The codes of the languages the game has catalogues of, as po/LINGUAS lists them.
std::vector<std::string> catalogue_codes();

}  // namespace bublarium
