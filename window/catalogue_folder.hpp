// Where the game reads its translations' catalogues: the installed launcher names them in
// BUBLARIUM_LOCALEDIR; a build's game, however it is started, finds them in locale/ beside itself,
// where the build compiles them.
#pragma once

#include <string>

namespace bublarium {

std::string catalogue_folder();

}  // namespace bublarium
