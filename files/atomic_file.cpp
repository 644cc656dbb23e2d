#include "files/atomic_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "files/file_report.hpp"
#include "files/new_file.hpp"
#include "files/regular_file.hpp"

namespace bublarium {
namespace {

bool fail(const std::string& path, const std::string& why) {
    report_file_problem("bublarium: cannot save " + path + ": " + why);
    return false;
}

bool fail(const std::string& path, const std::string& what, int error) {
    return fail(path, what + ": " + std::strerror(error));
}

// The rename is kept only once the folder's entry is on the disk too; 0, or the error that kept it off.
int sync_folder(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
}

}  // namespace

bool write_file_atomically(const std::string& path, const std::string& contents) {
    if (const std::string why = not_a_file_to_replace(path); !why.empty()) return fail(path, why);
    const std::string temporary = path + ".tmp";
    // A leftover of a crash, or a link someone planted: only the name goes, never what a link points to.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT) {
        return fail(path, "cannot remove the old " + temporary, errno);
    }
    if (const std::string why = write_new_file(temporary, contents); !why.empty()) return fail(path, why);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return fail(path, "cannot rename " + temporary, error);
    }
    if (const int error = sync_folder(path); error != 0) {
        return fail(path, "its folder's entry may not have reached the disk", error);
    }
    return true;
}

}  // namespace bublarium
