#include "screens/sound_settings.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/atomic_file.hpp"
#include "files/backup_copy.hpp"
#include "files/file_report.hpp"
#include "files/refused_saves.hpp"
#include "files/regular_file.hpp"

namespace bublarium {

const char* const sound_settings_file_name = "ustawienia.txt";

namespace {

// The reason of the latest failed call, where the library leaves one.
std::string reason() { return errno != 0 ? std::strerror(errno) : "an input/output error"; }

// One line a setting: its name, a space, and 1 (on) or 0 (off).
bool read_line(const std::string& line, SoundSettings& settings) {
    std::istringstream words(line);
    std::string name;
    std::string value;
    std::string rest;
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

SoundSettings read_sound_settings(const std::string& path) {
    std::error_code unknown;
    if (!std::filesystem::exists(path, unknown)) {
        return {};
    }
    // Asked before opening: a FIFO of that name would hold the game until something wrote to it.
    if (const std::string why = not_a_regular_file(path); !why.empty()) {
        mark_unread(path);
        report_file_problem("bublarium: " + path + ": " + why + "; using the defaults");
        return {};
    }
    errno = 0;
    std::ifstream file(path);
    if (!file) {
        mark_unread(path);
        report_file_problem("bublarium: cannot read " + path + ": " + reason() + "; using the defaults");
        return {};
    }
    SoundSettings settings;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        if (!line.empty() && !read_line(line, settings)) {
            // What the player wrote there stays in a copy before the next save writes the defaults over it.
            std::string why;
            const std::string copy = keep_backup(path, why);
            if (copy.empty()) mark_unread(path);
            report_file_problem("bublarium: " + path + " line " + std::to_string(number) +
                                ": expected 'efekty 1', 'efekty 0', 'muzyka 1' or 'muzyka 0'; using the defaults" +
                                (copy.empty() ? "; " + why + ", so it is not saved over" : "; copied to " + copy));
            return {};
        }
    }
    if (file.bad()) {
        mark_unread(path);
        report_file_problem("bublarium: cannot read " + path + ": " + reason() + "; using the defaults");
        return {};
    }
    return settings;
}

bool save_sound_settings(const std::string& path, const SoundSettings& settings) {
    if (save_refused(path)) return false;
    return write_file_atomically(path, "efekty " + std::to_string(settings.efekty) + "\nmuzyka " +
                                           std::to_string(settings.muzyka) + "\n");
}

}  // namespace bublarium
