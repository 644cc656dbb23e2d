#include "menus/backup_copy.hpp"

#include <filesystem>
#include <system_error>

namespace bublarium {

std::string keep_backup(const std::string& path, const std::string& backup) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(backup, error)) {
        return backup + " exists already";
    }
    // Copied under a name of its own first, then linked in: a link never replaces what is there.
    const std::string partial = backup + ".part";
    fs::copy_file(path, partial, fs::copy_options::overwrite_existing, error);
    if (!error) {
        fs::create_hard_link(partial, backup, error);
    }
    std::error_code ignored;
    fs::remove(partial, ignored);
    if (error) {
        return "cannot copy it to " + backup + ": " + error.message();
    }
    return {};
}

}  // namespace bublarium
