/*
 * Reads and writes the settings file as lines of a name and a value. `read_settings` gives the
 * defaults when the file is missing, cannot be read, or has a line it cannot take; in the last two
 * cases it marks the path unread or keeps a copy, so the player's text is not lost to the next
 * save. `save_settings` writes every setting anew, and writes nothing once saves to the path were
 * refused.
 */
#include "screens/settings_file.hpp"

#include <sstream>

#include "files/atomic_file.hpp"
#include "files/backup_copy.hpp"
#include "files/bounded_read.hpp"
#include "files/file_report.hpp"
#include "files/refused_saves.hpp"
#include "files/text_stream.hpp"

namespace bublarium {

const char* const settings_file_name = "ustawienia.txt";

namespace {

// The game writes seven short lines; a player's comments fit many times over.
constexpr FileKind settings_file{"a settings file", 64 * 1024};

// A catalogue's code is short: letters and an underscore ("pt_BR").
constexpr std::size_t longest_language_code = 8;

bool read_switch(const std::string& value, bool& setting) {
    // Only "0" or "1"; "true" or "01" is refused and leaves the setting as it was.
    if (value != "0" && value != "1") return false;
    setting = value == "1";
    return true;
}

bool read_number(const std::string& value, int first, int last, int& setting) {
    // The digits-only check refuses a sign, so "-1" fails, and three digits keep `stoi` far from
    // overflow, so "1000" fails.
    if (value.empty() || value.size() > 3 || value.find_first_not_of("0123456789") != std::string::npos) return false;
    const int number = std::stoi(value);
    // For example, "80" as the volume passes only if `full_volume` is at least 80.
    if (number < first || number > last) return false;
    setting = number;
    return true;
}

bool read_language(const std::string& value, std::string& setting) {
    const bool code = !value.empty() && value.size() <= longest_language_code &&
                      value.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_") == std::string::npos;
    if (code) setting = value;
    return code;
}

// One line a setting: its name, a space, and its value.
bool read_line(const std::string& line, Settings& settings) {
    std::istringstream words(line);
    std::string name;
    std::string value;
    std::string rest;
    // Exactly two words: "efekty" alone or "efekty 1 2" fails; spaces around them are skipped.
    if (!(words >> name >> value) || (words >> rest)) return false;
    if (name == "efekty") return read_switch(value, settings.efekty);
    if (name == "muzyka") return read_switch(value, settings.muzyka);
    if (name == "glosnosc") return read_number(value, 0, full_volume, settings.glosnosc);
    if (name == "pelny_ekran") return read_switch(value, settings.pelny_ekran);
    if (name == "skala") return read_number(value, desktop_scale, largest_scale_setting, settings.skala);
    if (name == "jezyk") return read_language(value, settings.jezyk);
    if (name == "celowanie_klawiatura") return read_switch(value, settings.celowanie_klawiatura);
    if (name == "pomoc_celowania") return read_switch(value, settings.pomoc_celowania);
    // An unknown name fails the line, and with it the whole file.
    return false;
}

}  // namespace

Settings read_settings(const std::string& path) {
    const FileText read = read_whole_file(path, settings_file);
    // A missing file, as on a first start, gives the defaults without a report.
    if (read.missing) {
        return {};
    }
    if (!read.problem.empty()) {
        mark_unread(path);
        report_file_problem("bublarium: cannot read " + path + ": " + read.problem + "; using the defaults");
        return {};
    }
    TextStream file(read.text);
    Settings settings;
    std::string line;
    // Lines are numbered from 1 for the report.
    for (int number = 1; std::getline(file, line); ++number) {
        // Empty lines are skipped, a setting without a line keeps its default, and a later line
        // for the same name overrides an earlier one.
        if (!line.empty() && !read_line(line, settings)) {
            // What the player wrote there stays in a copy before the next save writes the defaults over it.
            std::string why;
            const std::string copy = keep_backup(path, why);
            // Without a copy the path is marked unread, and the report says that it is not saved
            // over.
            if (copy.empty()) mark_unread(path);
            report_file_problem("bublarium: " + path + " line " + std::to_string(number) +
                                ": expected a setting and its value, such as 'efekty 1', 'glosnosc 80' or 'jezyk en'; using the "
                                "defaults" +
                                (copy.empty() ? "; " + why + ", so it is not saved over" : "; copied to " + copy));
            // The defaults, not the settings read up to the bad line.
            return {};
        }
    }
    return settings;
}

bool save_settings(const std::string& path, const Settings& settings) {
    if (save_refused(path)) return false;
    // `std::to_string` of a bool gives "0" or "1", the values `read_switch` takes.
    std::string text = "efekty " + std::to_string(settings.efekty) + "\nmuzyka " + std::to_string(settings.muzyka) +
                       "\nglosnosc " + std::to_string(settings.glosnosc) + "\npelny_ekran " +
                       std::to_string(settings.pelny_ekran) + "\nskala " + std::to_string(settings.skala) + "\n";
    // An empty language code is left out, so reading the file back gives the default one.
    if (!settings.jezyk.empty()) text += "jezyk " + settings.jezyk + "\n";
    text += "celowanie_klawiatura " + std::to_string(settings.celowanie_klawiatura) + "\npomoc_celowania " +
            std::to_string(settings.pomoc_celowania) + "\n";
    return write_file_atomically(path, text);
}

}  // namespace bublarium
