/*
 * A failure to create and a name that is still no folder afterwards give different messages; a
 * folder that already exists passes both checks and gives an empty result.
 */
#include "files/output_folder.hpp"

#include <filesystem>
#include <system_error>

namespace bublarium {

std::string make_output_folder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return "cannot make the folder " + folder + ": " + error.message();
    if (!std::filesystem::is_directory(folder, error)) return folder + " is not a folder";
    return {};
}

}  // namespace bublarium
