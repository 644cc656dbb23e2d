// What a damaged file held, kept aside under a name of its own before the file is written over.
#pragma once

#include <string>

namespace bublarium {

// Copies `path` to the first free name of `path`.bak, `path`.bak.1, `path`.bak.2, ...: the copy appears
// whole or not at all and never replaces an existing file. Returns the copy's name; empty, with `why` set,
// when no copy was made.
std::string keep_backup(const std::string& path, std::string& why);

// Copies `path` to the first free name of `path`.1, `path`.2, ... in the same way, never replacing an
// older copy. Returns the copy's name; empty, with `why` set, when no copy was made.
std::string keep_numbered_copy(const std::string& path, std::string& why);

// Writes `contents` as a new file under the first free name of `base`, `base`.1, `base`.2, ..., never
// replacing a file or following a link. Returns the name; empty, with `why` set, when nothing was written.
std::string write_aside(const std::string& base, const std::string& contents, std::string& why);

}  // namespace bublarium
