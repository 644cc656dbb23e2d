// The languages of po/LINGUAS, which the build passes as BUBLARIUM_LINGUAS ("pl en de"), with their
// catalogues compiled into BUBLARIUM_LOCALE: every test of the shown texts loops over all of them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "ground/catalogues.hpp"
#include "ground/texts.hpp"

namespace bublarium {

inline std::vector<Language> catalogue_languages() {
    use_catalogue_folder(BUBLARIUM_LOCALE);
    std::vector<Language> languages;
    std::istringstream codes(BUBLARIUM_LINGUAS);
    for (std::string code; codes >> code;) languages.emplace_back(code);
    return languages;
}

}  // namespace bublarium
