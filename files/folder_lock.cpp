#include "files/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace bublarium {

const char* const folder_lock_file_name = "bublarium.lock";

namespace {

constexpr mode_t file_mode = 0644;

FolderLock cannot(const std::string& lock_path, const std::string& reason, std::string& why) {
    why = lock_path + ": " + reason;
    return FolderLock::cannot_be_taken;
}

}  // namespace

FolderLock lock_data_folder(std::string& why, const std::string& lock_path) {
    // Kept open, never closed: the lock goes with the process, however it ends. Non-blocking, so that a
    // FIFO planted at the name is refused rather than waited on.
    const int descriptor =
        ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, file_mode);
    if (descriptor < 0) {
        return cannot(lock_path, errno == ELOOP ? "it is a link" : std::strerror(errno), why);
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return cannot(lock_path, "it is not a regular file", why);
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return FolderLock::held;
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) return FolderLock::held_by_another;
    return cannot(lock_path, std::strerror(error), why);
}

}  // namespace bublarium
