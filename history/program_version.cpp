/*
 * Holds the version text the build supplies through BUBLARIUM_VERSION.
 */
#include "history/program_version.hpp"

namespace bublarium {

const char* const program_version = BUBLARIUM_VERSION;

}  // namespace bublarium
