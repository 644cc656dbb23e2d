/*
 * Turns a path's file type, learned without opening the file, into a reason it is not read or not
 * replaced, or an empty string when it is fine. The read check asks std::filesystem::status, which
 * follows links; the replace check asks symlink_status, which looks at the link itself.
 */
#include "files/regular_file.hpp"

#include <filesystem>
#include <system_error>

namespace bublarium {
namespace {

// Every type without its own case here, such as not_found, unknown or symlink when passed in
// directly, reads "of an unknown kind".
const char* kind_name(std::filesystem::file_type type) {
    switch (type) {
        case std::filesystem::file_type::directory: return "a directory";
        case std::filesystem::file_type::fifo: return "a FIFO";
        case std::filesystem::file_type::character: return "a character device";
        case std::filesystem::file_type::block: return "a block device";
        case std::filesystem::file_type::socket: return "a socket";
        default: return "of an unknown kind";
    }
}

}  // namespace

std::string not_a_regular_file(const std::string& path) {
    std::error_code error;
    // Any error from the query is returned as its message in place of a type's reason.
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) {
        return error.message();
    }
    return not_a_regular_file(status.type());
}

std::string not_a_regular_file(std::filesystem::file_type type) {
    if (type == std::filesystem::file_type::regular) {
        return {};
    }
    return std::string("it is ") + kind_name(type) + ", not a regular file";
}

std::string not_a_file_to_replace(const std::string& path) {
    std::error_code error;
    // The switch comes before the error check, so a not_found status is accepted even when the
    // query also set an error.
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    switch (status.type()) {
        case std::filesystem::file_type::not_found:
        case std::filesystem::file_type::regular:
        case std::filesystem::file_type::symlink: return {};
        default: break;
    }
    // For every other type, a set error's message wins over the type's reason.
    if (error) return error.message();
    return not_a_regular_file(status.type());
}

}  // namespace bublarium
