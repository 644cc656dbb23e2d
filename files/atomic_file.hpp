// Writing a file whole or not at all: a temporary file beside it, then a rename over it.
#pragma once

#include <string>

namespace bublarium {

// Writes `contents` to `path` through `path` + ".tmp", made afresh and never through a link planted there;
// the data and the folder's entry reach the disk before it returns. When anything fails, the file at `path`
// stays as it was, the temporary file is removed, and the failure is reported (file_report.hpp). A link at
// `path` itself is replaced by the file, never written through; a folder, device or FIFO there is refused.
// A folder whose entry cannot be synced is reported too: the new file is in place but may not outlive a crash.
bool write_file_atomically(const std::string& path, const std::string& contents);

}  // namespace bublarium
