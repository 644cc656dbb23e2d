/*
 * Makes a file under a name that did not exist before. The open refuses an existing name and a
 * link at the last step. The contents are then written in full and synced. Any failure removes the
 * name again and returns a message naming the path and the error.
 */
#include "files/new_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bublarium {
namespace {

constexpr mode_t file_mode = 0644;

bool write_all(int descriptor, const std::string& contents) {
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t written = ::write(descriptor, contents.data() + done, contents.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::string write_new_file(const std::string& path, const std::string& contents, bool* exists) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, file_mode);
    if (exists) *exists = descriptor < 0 && errno == EEXIST;
    if (descriptor < 0) return "cannot make " + path + ": " + std::strerror(errno);
    const bool written = write_all(descriptor, contents) && ::fsync(descriptor) == 0;
    // errno is saved before close, which may set it anew; the saved value is used only when
    // writing or syncing failed.
    const int write_error = errno;
    if (::close(descriptor) != 0 || !written) {
        const int error = written ? errno : write_error;
        ::unlink(path.c_str());
        return "cannot write " + path + ": " + std::strerror(error);
    }
    return {};
}

}  // namespace bublarium
