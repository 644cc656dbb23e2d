// Whether a path names a regular file, asked without opening it: opening a FIFO would wait for a writer.
#pragma once

#include <filesystem>
#include <string>

namespace bublarium {

// Empty when `path` is a regular file (or a link to one); otherwise why not, e.g. "it is a directory".
std::string not_a_regular_file(const std::string& path);
// Empty for a regular file; otherwise why a file of that type is not read, as above.
std::string not_a_regular_file(std::filesystem::file_type type);

// Empty when a file written to `path` may take its place: nothing is there, or a regular file, or a link
// (which is replaced, never written through); otherwise why not, e.g. "it is a character device". A device
// or a folder named as an output is refused rather than replaced by a file.
std::string not_a_file_to_replace(const std::string& path);

}  // namespace bublarium
