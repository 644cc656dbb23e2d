#include "files/backup_copy.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace bublarium {
namespace {

// Far more copies than any player keeps: past this something is wrong with the folder.
constexpr int most_backups = 1000;
constexpr mode_t file_mode = 0644;

std::string numbered(const std::string& base, int n) { return n == 0 ? base : base + "." + std::to_string(n); }

// Copies `path` to the first free name of `base` numbered from `first`. Copied under a name of its own
// first, then linked in: a link never replaces what is there, and the copy appears whole or not at all.
std::string copy_to_free_name(const std::string& path, const std::string& base, int first, std::string& why) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string partial = base + ".part";
    fs::copy_file(path, partial, fs::copy_options::overwrite_existing, error);
    if (error) {
        why = "cannot copy it to " + partial + ": " + error.message();
        fs::remove(partial, error);
        return {};
    }
    std::string backup;
    for (int n = first; n < most_backups; ++n) {
        backup = numbered(base, n);
        fs::create_hard_link(partial, backup, error);
        if (!error || error != std::errc::file_exists) break;
    }
    std::error_code ignored;
    fs::remove(partial, ignored);
    if (error) {
        why = "cannot copy it to " + backup + ": " + error.message();
        return {};
    }
    return backup;
}

}  // namespace

std::string keep_backup(const std::string& path, std::string& why) { return copy_to_free_name(path, path + ".bak", 0, why); }

std::string keep_numbered_copy(const std::string& path, std::string& why) { return copy_to_free_name(path, path, 1, why); }

std::string write_aside(const std::string& base, const std::string& contents, std::string& why) {
    for (int n = 0; n < most_backups; ++n) {
        const std::string name = numbered(base, n);
        const int descriptor = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, file_mode);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            why = "cannot make " + name + ": " + std::strerror(errno);
            return {};
        }
        const bool written = ::write(descriptor, contents.data(), contents.size()) ==
                                 static_cast<ssize_t>(contents.size()) &&
                             ::fsync(descriptor) == 0;
        const int error = errno;
        if (::close(descriptor) != 0 || !written) {
            why = "cannot write " + name + ": " + std::strerror(written ? errno : error);
            ::unlink(name.c_str());
            return {};
        }
        return name;
    }
    why = "every name from " + base + " to " + numbered(base, most_backups - 1) + " is taken";
    return {};
}

}  // namespace bublarium
