// The catalogues of the languages the game can show, each read once when first asked for: Polish,
// the game's own language, is compiled in; every other one is a .mo file in the catalogue folder,
// LANGUAGE/LC_MESSAGES/bublarium.mo as desktop programs install them.
#pragma once

#include <string>
#include <string_view>

#include "ground/catalogue.hpp"

namespace bublarium {

// The game's own language, the one its texts are written in and the one shown when no other is.
inline constexpr const char* source_language = "pl";
inline constexpr const char* catalogue_name = "bublarium";

// Where the .mo files are looked for from now on ("locale" in the working folder until then).
void use_catalogue_folder(const std::string& folder);
// The catalogue of the language `code` ("de", "pt_BR"), or nullptr when there is none.
const Catalogue* catalogue_of(const std::string& code);
// Where the catalogue of the language `code` is looked for.
std::string catalogue_path(const std::string& code);

// The Polish catalogue's bytes, compiled in from po/pl.po: it holds what the texts cannot say
// alone, the plural forms.
std::string_view source_catalogue_bytes();

}  // namespace bublarium
