/*
 * Saves a file by writing a temporary file beside it, flushing it to disk and renaming it over the
 * target, and reports any failure on standard error.
 */
#include "menus/atomic_file.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace bublarium {
namespace {

// Returns false so each failure path can report and return in one statement.
bool fail(const std::string& path, const std::string& what, int error) {
    std::cerr << "bublarium: cannot save " << path << ": " << what << ": " << std::strerror(error) << '\n';
    return false;
}

}  // namespace

bool write_file_atomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        return fail(path, "cannot make " + temporary, errno);
    }
    const bool written = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size() &&
                         std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // errno is read before fclose, which may change it, so a failed write reports its own cause.
    const int write_error = errno;
    if (std::fclose(file) != 0 || !written) {
        const int error = written ? errno : write_error;
        std::remove(temporary.c_str());
        return fail(path, "cannot write " + temporary, error);
    }
    // The rename comes only after the data was synced, so the target holds either the old contents
    // or the whole new ones.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        return fail(path, "cannot rename " + temporary, error);
    }
    return true;
}

}  // namespace bublarium
