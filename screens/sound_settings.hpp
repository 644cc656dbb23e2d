// "ustawienia.txt": whether effects and music play, kept beside liczby.txt across runs.
#pragma once

#include <string>

namespace bublarium {

extern const char* const sound_settings_file_name;

struct SoundSettings {
    bool efekty = true;
    bool muzyka = true;
};

// The settings in the file; the defaults when there is none. A file that does not read as settings,
// or is no regular file, gives the defaults too, with one line naming the place (file_report.hpp).
SoundSettings read_sound_settings(const std::string& path);
// Written whole or not at all: a failed write leaves the old settings whole and is said in one line; the
// game goes on either way.
bool save_sound_settings(const std::string& path, const SoundSettings& settings);

}  // namespace bublarium
