// The player's files that were there but could not be read in this run: what they hold is unknown, so
// they are never saved over until the game starts again.
#pragma once

#include <string>

namespace bublarium {

void mark_unread(const std::string& path);
// True, said once per file, when `path` could not be read in this run: the save is to be skipped.
bool save_refused_as_unread(const std::string& path);

}  // namespace bublarium
