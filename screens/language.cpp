/*
 * Keeps the shown language in one variable that `choose_language` sets and every shown_ function
 * reads. It also finds the desktop's language from environment variables read through a lookup
 * that is passed in. `desktop_names` orders the locale names to try, and `locale_language` narrows
 * each one to a code that `language_named` accepts. `missing_catalogue` walks the same names to
 * find a language the build lists a translation of but whose catalogue cannot be found.
 */
#include "screens/language.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "ground/window_title.hpp"

namespace bublarium {
namespace {

// Polish until `choose_language` is called, the same as the fallback of `desktop_language`.
Language chosen = Language::pl;

// The language of a locale name: "de_AT.UTF-8@euro" tries de_AT@euro, de_AT, de.
std::optional<Language> locale_language(std::string name) {
    std::string modifier;
    if (const std::size_t at = name.find('@'); at != std::string::npos) {
        modifier = name.substr(at);
        name.erase(at);
    }
    // The modifier was cut first, so the encoding after the dot runs to the name's end.
    if (const std::size_t dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    const std::string language_only = name.substr(0, name.find('_'));
    Language found;
    // For "de_AT.UTF-8@euro" this tries de_AT@euro, de_AT, de; a name with no modifier and no "_"
    // is tried three times over.
    for (const std::string& code : {name + modifier, name, language_only}) {
        if (language_named(code, found)) return found;
    }
    return std::nullopt;
}

// The locale names the desktop asks for, in gettext's order: LANGUAGE's list, then the first set of
// LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> desktop_names(const std::function<const char*(const char*)>& variable) {
    std::vector<std::string> names;
    if (const char* list = variable("LANGUAGE")) {
        const std::string all = list;
        // `<=` lets the entry after the last colon be read; empty entries, from "::" or a colon at
        // the end, are skipped.
        for (std::size_t start = 0; start <= all.size();) {
            const std::size_t end = std::min(all.find(':', start), all.size());
            if (end > start) names.push_back(all.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        // A variable set to an empty value counts as unset, and the next one is tried.
        if (value && *value) {
            names.emplace_back(value);
            break;
        }
    }
    return names;
}

}  // namespace

void choose_language(const Language& language) { chosen = language; }

const Language& shown_language() { return chosen; }

const char* shown_text(TextKey key) { return text(key, chosen); }

std::string shown_title(const std::string& title) {
    for (const TextKey key : window_titles) {
        // Each title key's Polish text is matched against the title; the first match is rebuilt
        // from the key's shown text with the same numbers, and its leading part is kept.
        if (const std::optional<TitleParts> parts = parts_of(text(key), title)) {
            return parts->before + filled(shown_text(key), parts->numbers);
        }
    }
    return title;
}

RoundsInPlay shown_built_in_rounds() {
    RoundsInPlay rounds;
    const Catalogue* catalogue = catalogue_of(chosen.code());
    for (std::string& name : rounds.names) {
        // A name keeps its Polish text when the language has no catalogue or the catalogue has no
        // translation of it.
        if (const char* translated = catalogue ? catalogue->find(name.c_str()) : nullptr) name = translated;
    }
    return rounds;
}

bool language_named(const std::string& name, Language& language) {
    // The source language needs no catalogue; any other needs one that can be found.
    if (name != source_language && !catalogue_of(name)) return false;
    language = Language(name);
    return true;
}

Language desktop_language(const std::function<const char*(const char*)>& variable) {
    for (const std::string& name : desktop_names(variable)) {
        if (const std::optional<Language> found = locale_language(name)) return *found;
    }
    return Language::pl;
}

std::string missing_catalogue(const std::optional<std::string>& asked,
                              const std::function<const char*(const char*)>& variable) {
    Language found;
    // An asked-for code with a catalogue is not missing; one without a catalogue is returned as it
    // stands.
    if (asked) return language_named(*asked, found) ? std::string() : *asked;
    const std::vector<std::string> translated = catalogue_codes();
    for (const std::string& name : desktop_names(variable)) {
        // Stops at the first name that gives the shown language, so only languages asked for
        // before it count.
        if (locale_language(name)) return {};
        // The bare language code, cut at the first "_", "." or "@".
        const std::string code = name.substr(0, name.find_first_of("_.@"));
        if (std::find(translated.begin(), translated.end(), code) != translated.end()) return code;
    }
    return {};
}

std::vector<std::string> catalogue_codes() {
    std::vector<std::string> codes;
    // The build's list of catalogue codes, separated by whitespace.
    std::istringstream words(BUBLARIUM_LINGUAS);
    for (std::string code; words >> code;) codes.push_back(code);
    return codes;
}

const char* process_variable(const char* name) { return std::getenv(name); }

Language desktop_language() { return desktop_language(process_variable); }

}  // namespace bublarium
