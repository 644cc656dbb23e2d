#include "files/backup_copy.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "files/bounded_read.hpp"
#include "files/new_file.hpp"

namespace bublarium {
namespace {

// Far more copies than any player keeps: past this something is wrong with the folder.
constexpr int most_backups = 1000;

std::string numbered(const std::string& base, int n) { return n == 0 ? base : base + "." + std::to_string(n); }

// A copy is kept of the game's own small files; one larger than this is no file of the game's, and is
// left where it is rather than read whole.
constexpr FileKind copied_file{"a file the game keeps a copy of", 64 << 20};

// What `path` holds; false, with `why` set, when it cannot be read whole.
bool read_whole(const std::string& path, std::string& contents, std::string& why) {
    FileText read = read_whole_file(path, copied_file);
    if (!read.problem.empty()) {
        why = "cannot copy it: " + read.problem;
        return false;
    }
    contents = std::move(read.text);
    return true;
}

// Copies `path` to the first free name of `base` numbered from `first`. Written under a name of its own
// first, made afresh so that a link planted there is never followed, then linked in: a link never replaces
// what is there, and the copy appears whole or not at all.
std::string copy_to_free_name(const std::string& path, const std::string& base, int first, std::string& why) {
    std::string contents;
    if (!read_whole(path, contents, why)) return {};
    const std::string partial = base + ".part";
    // A leftover of a crash, or a link someone planted: only the name goes, never what a link points to.
    if (::unlink(partial.c_str()) != 0 && errno != ENOENT) {
        why = "cannot remove the old " + partial + ": " + std::strerror(errno);
        return {};
    }
    if (const std::string failure = write_new_file(partial, contents); !failure.empty()) {
        why = "cannot copy it: " + failure;
        return {};
    }
    std::string backup;
    int error = EEXIST;
    for (int n = first; n < most_backups && error == EEXIST; ++n) {
        backup = numbered(base, n);
        error = ::link(partial.c_str(), backup.c_str()) == 0 ? 0 : errno;
    }
    ::unlink(partial.c_str());
    if (error != 0) {
        why = "cannot copy it to " + backup + ": " + std::strerror(error);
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
        bool taken = false;
        why = write_new_file(name, contents, &taken);
        if (why.empty()) return name;
        if (!taken) return {};
    }
    why = "every name from " + base + " to " + numbered(base, most_backups - 1) + " is taken";
    return {};
}

}  // namespace bublarium
