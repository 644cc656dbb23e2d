#include "files/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "files/file_report.hpp"

namespace bublarium {
namespace {

constexpr mode_t file_mode = 0644;

bool fail(const std::string& path, const std::string& what, int error) {
    report_file_problem("bublarium: cannot save " + path + ": " + what + ": " + std::strerror(error));
    return false;
}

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

// The rename is kept only once the folder's entry is on the disk too.
void sync_folder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

bool write_file_atomically(const std::string& path, const std::string& contents) {
    const std::string temporary = path + ".tmp";
    // A leftover of a crash, or a link someone planted: only the name goes, never what a link points to.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        return fail(path, "cannot remove the old " + temporary, errno);
    }
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, file_mode);
    if (descriptor < 0) {
        return fail(path, "cannot make " + temporary, errno);
    }
    const bool written = write_all(descriptor, contents) && ::fsync(descriptor) == 0;
    const int write_error = errno;
    if (::close(descriptor) != 0 || !written) {
        const int error = written ? errno : write_error;
        ::unlink(temporary.c_str());
        return fail(path, "cannot write " + temporary, error);
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return fail(path, "cannot rename " + temporary, error);
    }
    sync_folder(path);
    return true;
}

}  // namespace bublarium
