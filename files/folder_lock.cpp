#include "files/folder_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace bublarium {

const char* const folder_lock_file_name = "bublarium.lock";

namespace {

constexpr mode_t file_mode = 0644;

}  // namespace

bool lock_data_folder(const std::string& lock_path) {
    // Kept open, never closed: the lock goes with the process, however it ends.
    const int descriptor = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, file_mode);
    if (descriptor < 0) return true;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    const bool held_elsewhere = errno == EWOULDBLOCK;
    ::close(descriptor);
    return !held_elsewhere;
}

}  // namespace bublarium
