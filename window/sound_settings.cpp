/*
 * Parses and writes the two-line sound settings file. Reading stops at the first bad line and
 * returns the defaults rather than what earlier lines had set, so a file is taken whole or not at
 * all. Empty lines are skipped, and a setting named twice keeps its last value.
 */
#include "window/sound_settings.hpp"

#include "files/regular_file.hpp"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

namespace bublarium {

const char* const sound_settings_file_name = "ustawienia.txt";

namespace {

// One line a setting: its name, a space, and 1 (on) or 0 (off).
bool read_line(const std::string& line, SoundSettings& settings) {
    std::istringstream words(line);
    std::string name;
    std::string value;
    std::string rest;
    // Exactly two words, the value strictly "0" or "1": both "efekty 1 x" and "efekty true" fail.
    if (!(words >> name >> value) || (words >> rest) || (value != "0" && value != "1")) {
        return false;
    }
    if (name == "efekty") {
        settings.efekty = value == "1";
    } else if (name == "muzyka") {
        settings.muzyka = value == "1";
    } else {
        return false;
    }
    return true;
}

}  // namespace

SoundSettings read_sound_settings(const std::string& path, std::ostream& errors) {
    std::error_code unknown;
    // An existence check that fails, with its error left in unknown, counts as no file and gives
    // the defaults without a message.
    if (!std::filesystem::exists(path, unknown)) {
        return {};
    }
    // Asked before opening: a FIFO of that name would hold the game until something wrote to it.
    if (const std::string why = not_a_regular_file(path); !why.empty()) {
        errors << "bublarium: " << path << ": " << why << "; using the defaults\n";
        return {};
    }
    std::ifstream file(path);
    if (!file) {
        errors << "bublarium: cannot read " << path << "; using the defaults\n";
        return {};
    }
    SoundSettings settings;
    std::string line;
    // Counted from 1 for the message.
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && !read_line(line, settings)) {
            errors << "bublarium: " << path << " line " << number
                   << ": expected 'efekty 1', 'efekty 0', 'muzyka 1' or 'muzyka 0'; using the defaults\n";
            return {};
        }
    }
    if (file.bad()) {
        errors << "bublarium: cannot read " << path << "; using the defaults\n";
        return {};
    }
    return settings;
}

bool save_sound_settings(const std::string& path, const SoundSettings& settings, std::ostream& errors) {
    const std::string temporary = path + ".tmp";
    bool written = false;
    {
        std::ofstream file(temporary, std::ios::trunc);
        // Without boolalpha, bools stream as 1 and 0, exactly the values read_line accepts.
        file << "efekty " << settings.efekty << "\nmuzyka " << settings.muzyka << '\n';
        written = static_cast<bool>(file.flush());
    }
    std::error_code failure;
    if (written) {
        std::filesystem::rename(temporary, path, failure);
    }
    // The remove reuses failure, so its own error is ignored; the message is the same for a failed
    // write and a failed rename.
    if (!written || failure) {
        std::filesystem::remove(temporary, failure);
        errors << "bublarium: cannot save " << path << "; the sound settings stay as they were\n";
        return false;
    }
    return true;
}

}  // namespace bublarium
