// "ustawienia.txt": whether effects and music play, kept beside liczby.txt across runs.
#pragma once

#include <iosfwd>
#include <string>

namespace bublarium {

extern const char* const sound_settings_file_name;

struct SoundSettings {
    bool efekty = true;
    bool muzyka = true;
};

// The settings in the file; the defaults when there is none. A file that does not read as settings,
// or is no regular file, gives the defaults too, with one line on `errors` naming the place.
SoundSettings read_sound_settings(const std::string& path, std::ostream& errors);
// Writes a temporary file beside `path`, then renames it over `path`, so that a failed write leaves
// the old settings whole. A failure is one line on `errors`; the game goes on either way.
bool save_sound_settings(const std::string& path, const SoundSettings& settings, std::ostream& errors);

}  // namespace bublarium
