// One language's compiled gettext catalogue (a .mo file) read into memory: the translation of each
// message and the rule that picks a plural form. Read by the game itself rather than the C library,
// so that it works whatever locales the desktop has installed, and in a browser.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ground/plural_forms.hpp"

namespace bublarium {

class Catalogue {
public:
    // The catalogue in the bytes of a .mo file; nothing when they are no catalogue.
    static std::optional<Catalogue> read(std::string_view bytes);

    // The translation of `message`, or nullptr when the catalogue has none.
    const char* find(const char* message) const;
    // The form for `n` of the plural message `singular`/`plural`, or nullptr when the catalogue has none.
    const char* find(const char* singular, const char* plural, unsigned long n) const;
    // Every translation of the catalogue one after another, for checking what a font must draw.
    std::string every_translation() const;

private:
    explicit Catalogue(PluralRule rule) : rule_(std::move(rule)) {}
    // By the message (a plural one as "singular\0plural"), its forms; one form for a plain message.
    std::map<std::string, std::vector<std::string>, std::less<>> translations_;
    PluralRule rule_;
};

}  // namespace bublarium
