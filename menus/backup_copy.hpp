// A copy of a file kept aside before the file is written over.
#pragma once

#include <string>

namespace bublarium {

// Copies `path` to `backup`, which appears whole or not at all and never replaces an existing file.
// Empty on success; otherwise why the copy was not made.
std::string keep_backup(const std::string& path, const std::string& backup);

}  // namespace bublarium
