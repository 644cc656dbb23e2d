// Whether a path names a regular file, asked without opening it: opening a FIFO would wait for a writer.
#pragma once

#include <filesystem>
#include <string>

namespace bublarium {

// Empty when `path` is a regular file (or a link to one); otherwise why not, e.g. "it is a directory".
std::string not_a_regular_file(const std::string& path);
// Empty for a regular file; otherwise why a file of that type is not read, as above.
std::string not_a_regular_file(std::filesystem::file_type type);

}  // namespace bublarium
