// Saves that must not happen in this run: of a player's file that was there but could not be read (what it
// holds is unknown), and of every file while another game holds the data folder.
#pragma once

#include <string>

namespace bublarium {

void mark_unread(const std::string& path);
// From now on nothing is saved; `why` is said at once.
void hold_saves(const std::string& why);
// True, said once per file, when saving `path` would lose what another holds: the save is to be skipped.
bool save_refused(const std::string& path);

}  // namespace bublarium
