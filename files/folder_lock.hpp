// One game at a time saves in a data folder: the first one started holds the folder's lock file, and a
// second one plays without saving, so that neither undoes the unlocks, records or settings of the other.
#pragma once

#include <string>

namespace bublarium {

extern const char* const folder_lock_file_name;

// Takes the lock of the folder that holds `lock_path`, for as long as the process lives; false when
// another process holds it. A lock file that cannot be made (a read-only folder) takes no lock and
// leaves the saves to say why they fail.
bool lock_data_folder(const std::string& lock_path = folder_lock_file_name);

}  // namespace bublarium
