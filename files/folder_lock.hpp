// One game at a time saves in a data folder: the first one started holds the folder's lock file, and a
// second one plays without saving, so that neither undoes the unlocks, records or settings of the other.
// A lock that cannot be taken at all saves nothing either: without it, a second game could not tell.
#pragma once

#include <string>

namespace bublarium {

extern const char* const folder_lock_file_name;

enum class FolderLock {
    held,                 // this game saves
    held_by_another,      // another game started in this folder saves
    cannot_be_taken,      // no lock file could be made or locked; the reason says why
};

// Takes the lock of the folder that holds `lock_path`, for as long as the process lives. The lock file is
// a regular file of the game's own: a link, a folder or a FIFO in its place is not opened as one.
FolderLock lock_data_folder(std::string& why, const std::string& lock_path = folder_lock_file_name);

}  // namespace bublarium
