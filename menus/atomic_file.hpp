// Writing a file whole or not at all: a temporary file beside it, then a rename over it.
#pragma once

#include <string>

namespace bublarium {

// Writes `contents` to `path` through `path` + ".tmp". When anything fails, the file at `path` stays as it
// was, the temporary file is removed, and the failure is said in one line on standard error.
bool write_file_atomically(const std::string& path, const std::string& contents);

}  // namespace bublarium
