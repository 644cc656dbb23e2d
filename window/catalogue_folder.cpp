#include "window/catalogue_folder.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace bublarium {
namespace {

// The build's folder beside the game's executable.
const char* const build_catalogues = "locale";

}  // namespace

std::string catalogue_folder() {
    if (const char* named = std::getenv("BUBLARIUM_LOCALEDIR")) return named;
    std::error_code unknown;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
    // Without /proc, the working folder's, as the game looked before it knew its own place.
    if (unknown) return build_catalogues;
    return (executable.parent_path() / build_catalogues).string();
}

}  // namespace bublarium
