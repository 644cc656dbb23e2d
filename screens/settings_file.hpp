// "ustawienia.txt": the player's settings, kept beside liczby.txt across runs. One line a setting, its
// name, a space and its value; a setting the file does not name keeps its default, so the older files
// that held only "efekty" and "muzyka" read as they always did.
#pragma once

#include <string>

#include "menus/settings.hpp"

namespace bublarium {

extern const char* const settings_file_name;

// The settings in the file; the defaults when there is none. A file that does not read as settings,
// or is no regular file, gives the defaults too, with one line naming the place (file_report.hpp).
Settings read_settings(const std::string& path);
// Written whole or not at all: a failed write leaves the old settings whole and is said in one line; the
// game goes on either way.
bool save_settings(const std::string& path, const Settings& settings);

}  // namespace bublarium
