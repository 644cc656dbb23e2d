// The one way the game makes a file: a new name only, never through a link, never over a file.
#pragma once

#include <string>

namespace bublarium {

// Makes `path` afresh (O_EXCL | O_NOFOLLOW), writes `contents` and syncs it to the disk. Returns an empty
// string on success; otherwise why not, and whatever was made is gone again. `exists` is set when the
// name was taken, so that a caller looking for a free name can try the next one.
std::string write_new_file(const std::string& path, const std::string& contents, bool* exists = nullptr);

}  // namespace bublarium
