/*
 * Looks texts up in the language's catalogue and gives the Polish text back whenever no catalogue
 * has a translation.
 */
#include "ground/texts.hpp"

namespace bublarium {

const char* text(TextKey key, const Language& language) {
    const char* polish = text(key);
    const Catalogue* catalogue = catalogue_of(language.code());
    const char* translated = catalogue ? catalogue->find(polish) : nullptr;
    return translated ? translated : polish;
}

const char* plural_text(const char* singular, const char* plural, unsigned long n, const Language& language) {
    for (const std::string& code : {language.code(), std::string(source_language)}) {
        if (const Catalogue* catalogue = catalogue_of(code)) {
            if (const char* form = catalogue->find(singular, plural, n)) return form;
        }
    }
    // No catalogue had the message, so the singular is chosen only for a count of exactly one; n =
    // 0 gives the plural.
    return n == 1 ? singular : plural;
}

}  // namespace bublarium
