#include "screens/language.hpp"

namespace bublarium {
namespace {

Language chosen = Language::pl;

// The words that the rules put in the game window's titles.
constexpr TextKey title_words[] = {TextKey::runda};

}  // namespace

void choose_language(Language language) { chosen = language; }

Language shown_language() { return chosen; }

const char* shown_text(TextKey key) { return text(key, chosen); }

std::string shown_title(const std::string& title) {
    std::string shown = title;
    for (TextKey word : title_words) {
        const std::string polish = text(word);
        const std::string wanted = text(word, chosen);
        for (std::size_t at = shown.find(polish); at != std::string::npos;
             at = shown.find(polish, at + wanted.size())) {
            shown.replace(at, polish.size(), wanted);
        }
    }
    return shown;
}

bool language_named(const std::string& name, Language& language) {
    if (name == "pl") {
        language = Language::pl;
    } else if (name == "en") {
        language = Language::en;
    } else {
        return false;
    }
    return true;
}

}  // namespace bublarium
