#include "screens/language.hpp"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "ground/window_title.hpp"

namespace bublarium {
namespace {

Language chosen = Language::pl;

// The language of a locale name: "de_AT.UTF-8@euro" tries de_AT@euro, de_AT, de.
std::optional<Language> locale_language(std::string name) {
    std::string modifier;
    if (const std::size_t at = name.find('@'); at != std::string::npos) {
        modifier = name.substr(at);
        name.erase(at);
    }
    if (const std::size_t dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    const std::string language_only = name.substr(0, name.find('_'));
    Language found;
    for (const std::string& code : {name + modifier, name, language_only}) {
        if (language_named(code, found)) return found;
    }
    return std::nullopt;
}

}  // namespace

void choose_language(const Language& language) { chosen = language; }

const Language& shown_language() { return chosen; }

const char* shown_text(TextKey key) { return text(key, chosen); }

std::string shown_title(const std::string& title) {
    for (const TextKey key : window_titles) {
        if (const std::optional<TitleParts> parts = parts_of(text(key), title)) {
            return parts->before + filled(shown_text(key), parts->numbers);
        }
    }
    return title;
}

bool language_named(const std::string& name, Language& language) {
    if (name != source_language && !catalogue_of(name)) return false;
    language = Language(name);
    return true;
}

Language desktop_language(const std::function<const char*(const char*)>& variable) {
    if (const char* list = variable("LANGUAGE")) {
        const std::string names = list;
        for (std::size_t start = 0; start <= names.size();) {
            const std::size_t end = std::min(names.find(':', start), names.size());
            if (end > start) {
                if (const std::optional<Language> found = locale_language(names.substr(start, end - start))) {
                    return *found;
                }
            }
            start = end + 1;
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value && *value) return locale_language(value).value_or(Language::pl);
    }
    return Language::pl;
}

std::vector<std::string> catalogue_codes() {
    std::vector<std::string> codes;
    std::istringstream words(BUBLARIUM_LINGUAS);
    for (std::string code; words >> code;) codes.push_back(code);
    return codes;
}

Language desktop_language() {
    return desktop_language([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace bublarium
