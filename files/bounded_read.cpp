#include "files/bounded_read.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "files/regular_file.hpp"

namespace bublarium {
namespace {

constexpr long long chunk_bytes = 64 * 1024;

std::string too_large(const std::string& size, const FileKind& kind) {
    return size + ", more than " + kind.name + " holds (at most " + std::to_string(kind.most_bytes) + ")";
}

// Reads at most `limit` bytes of `path`; `kind`, when given, refuses a file larger than it holds.
FileText read_regular(const std::string& path, long long limit, const FileKind* kind) {
    FileText read;
    // The kind is asked before opening: opening a device may do something of its own.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) {
        read.missing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
        read.problem = error.message();
        return read;
    }
    if (read.problem = not_a_regular_file(status.type()); !read.problem.empty()) return read;
    // Never waits, should a FIFO have taken the file's place since.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        read.problem = std::strerror(errno);
        return read;
    }
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        read.problem = "it is not a regular file";
    } else if (kind != nullptr && opened.st_size > kind->most_bytes) {
        read.problem = too_large(std::to_string(opened.st_size) + " bytes", *kind);
    }
    if (!read.problem.empty()) {
        ::close(descriptor);
        return read;
    }
    // A file may say it is empty and hold text (the kernel's), or grow while read: the bytes are counted.
    read.text.reserve(static_cast<std::size_t>(std::min<long long>(opened.st_size, limit)));
    while (static_cast<long long>(read.text.size()) < limit) {
        const std::size_t done = read.text.size();
        const auto wanted = static_cast<std::size_t>(std::min(chunk_bytes, limit - static_cast<long long>(done)));
        read.text.resize(done + wanted);
        const ssize_t got = ::read(descriptor, read.text.data() + done, wanted);
        read.text.resize(done + static_cast<std::size_t>(std::max<ssize_t>(got, 0)));
        if (got == 0) break;
        if (got < 0 && errno != EINTR) {
            read.problem = std::strerror(errno);
            read.cut_short = true;
            break;
        }
    }
    ::close(descriptor);
    if (kind != nullptr && static_cast<long long>(read.text.size()) > kind->most_bytes) {
        read.text.clear();
        read.problem = too_large("over " + std::to_string(kind->most_bytes) + " bytes", *kind);
    }
    return read;
}

}  // namespace

FileText read_whole_file(const std::string& path, const FileKind& kind) {
    // One byte more than the kind holds tells a file too large from one just large enough.
    return read_regular(path, kind.most_bytes + 1, &kind);
}

FileText read_file_start(const std::string& path, long long bytes) { return read_regular(path, bytes, nullptr); }

}  // namespace bublarium
