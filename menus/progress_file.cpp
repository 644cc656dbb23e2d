#include "menus/progress_file.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include "files/atomic_file.hpp"
#include "files/backup_copy.hpp"
#include "files/bounded_read.hpp"
#include "files/file_report.hpp"
#include "files/regular_file.hpp"
#include "files/refused_saves.hpp"

namespace bublarium {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr int shown_bytes = 16;
// The flags stand at the file's start and fit here many times over however they are spaced; the rest is
// never read, and the in-place save leaves it as it is.
constexpr long long bytes_read = 64 * 1024;

// Where the reading stopped short of the 24th flag at something other than the end of the file.
struct Snag {
    std::streamoff offset = 0;
    int round = 0;
    std::string found;
};

// Editors that save "UTF-8 with BOM" put these three bytes before the first token.
void skip_byte_order_mark(std::istream& liczby) {
    char start[byte_order_mark.size()] = {};
    liczby.read(start, sizeof start);
    if (!liczby || std::string_view(start, sizeof start) != byte_order_mark) {
        liczby.clear();
        liczby.seekg(0);
    }
}

// The token at `offset`, quoted, with its unprintable bytes as \xNN and cut short when long.
std::string token_at(std::istream& liczby, std::streamoff offset) {
    liczby.clear();
    liczby.seekg(offset);
    std::string text = "\"";
    for (int n = 0;; ++n) {
        const int c = liczby.get();
        if (c == std::char_traits<char>::eof() || std::isspace(c)) {
            break;
        }
        if (n == shown_bytes) {
            text += "...";
            break;
        }
        if (c >= ' ' && c <= '~') {
            text += static_cast<char>(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            text += hex;
        }
    }
    return text + "\"";
}

// Each flag as the formatted extraction of a bool in numeric form takes it, rounds 1..24.
std::optional<Snag> read_flags(std::istream& liczby, RoundFlags& wybor_lvl) {
    skip_byte_order_mark(liczby);
    for (int tmp = 1; tmp <= round_count; ++tmp) {
        liczby >> std::ws;
        if (liczby.peek() == std::char_traits<char>::eof()) {
            return std::nullopt;
        }
        const std::streamoff offset = liczby.tellg();
        bool flag = false;
        if (!(liczby >> flag)) {
            return Snag{offset, tmp, token_at(liczby, offset)};
        }
        wybor_lvl[tmp] = flag;
    }
    return std::nullopt;
}

void report(const std::string& path, const Snag& snag) {
    std::ostringstream line;
    line << path << ": byte " << snag.offset << ": found " << snag.found << " where round " << snag.round
         << "'s 0 or 1 belongs; ";
    if (snag.round == round_count) {
        line << "round " << round_count << " keeps its start value";
    } else {
        line << "rounds " << snag.round << " to " << round_count << " keep their start values";
    }
    line << ", and the file is copied to " << path << ".bak (or .bak.1, .bak.2, ... when that is taken) before it is saved over";
    report_file_problem(line.str());
}

bool reads_cleanly(const std::string& path) {
    const FileText file = read_file_start(path, bytes_read);
    std::istringstream liczby(file.text);
    RoundFlags ignored{};
    return file.problem.empty() && !read_flags(liczby, ignored);
}

std::string flags_text(const RoundFlags& wybor_lvl) {
    std::string text;
    for (int n = 1; n <= round_count; ++n) {
        text += wybor_lvl[n] ? "1 " : "0 ";
    }
    return text;
}

// The reason of the latest failed call, where the library leaves one.
std::string last_error() { return errno != 0 ? std::strerror(errno) : "an input/output error"; }

// A copy of a file that does not read cleanly, before its first save: the flags past the snag are only there.
std::string backed_up(const std::string& path) {
    if (reads_cleanly(path)) return {};
    std::string why;
    if (keep_backup(path, why).empty()) return "it does not read cleanly and " + why;
    return {};
}

// Room for the longest name the game makes of a pack's ("rekordy-" ... "-" and a hash ".txt.bak.999.part")
// within the 255 bytes a file name may take.
constexpr std::size_t longest_pack_word = 200;

// A pack's name as a piece of a file name: control characters and slashes made '_', cut short where a
// name would grow too long for the file system (never inside a UTF-8 character).
std::string safe_pack_word(const std::string& stem) {
    std::string word;
    for (const char c : stem) {
        const auto byte = static_cast<unsigned char>(c);
        word += byte < ' ' || byte == 0x7f || c == '/' ? '_' : c;
    }
    if (word.size() > longest_pack_word) {
        std::size_t end = longest_pack_word;
        while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
        word.resize(end);
    }
    return word.empty() ? "_" : word;
}

}  // namespace

const char* const progress_file_name = "liczby.txt";

bool read_progress(const std::string& path, RoundFlags& wybor_lvl) {
    const FileText file = read_file_start(path, bytes_read);
    if (file.missing) {
        // The start-up's own message asks the player to make the file.
        return false;
    }
    if (!file.problem.empty() && !file.cut_short) {
        mark_unread(path);
        report_file_problem(path + ": cannot be read: " + file.problem);
        return false;
    }
    std::istringstream liczby(file.text);
    const std::optional<Snag> snag = read_flags(liczby, wybor_lvl);
    if (file.cut_short) {
        // What follows the bytes read is unknown: saving would lose it.
        mark_unread(path);
        report_file_problem(path + ": cannot be read to its end: " + file.problem +
                            "; the rounds read are kept, and the file is not saved over");
    } else if (snag) {
        report(path, *snag);
    }
    return true;
}

void save_progress(const std::string& path, const RoundFlags& wybor_lvl) {
    if (save_refused(path)) return;
    std::string why = not_a_regular_file(path);
    if (why.empty()) {
        // In and out together: the file is neither created nor truncated.
        errno = 0;
        std::fstream zapis(path, std::ios::in | std::ios::out);
        if (!zapis) {
            why = last_error();
        } else {
            why = backed_up(path);
        }
        if (why.empty()) {
            zapis << flags_text(wybor_lvl);
            errno = 0;
            zapis.close();
            if (zapis.fail()) {
                why = last_error();
            }
        }
    }
    if (!why.empty()) {
        report_file_problem(path + ": not saved: " + why);
    }
}

std::string pack_file_word(const std::string& pack_path) {
    return safe_pack_word(std::filesystem::path(pack_path).stem().string());
}

std::string named_after_pack(const std::string& file_name, const std::string& word) {
    const std::filesystem::path name(file_name);
    return name.stem().string() + "-" + word + name.extension().string();
}

RoundsInPlay pack_rounds(const std::string& word, int count) {
    return {named_after_pack(progress_file_name, word), true, count};
}

void save_progress(const RoundsInPlay& rounds, const RoundFlags& wybor_lvl) {
    if (rounds.pack) {
        const std::string& path = rounds.progress_path;
        if (save_refused(path)) return;
        std::error_code missing;
        if (std::filesystem::exists(path, missing)) {
            if (const std::string why = backed_up(path); !why.empty()) {
                report_file_problem(path + ": not saved: " + why);
                return;
            }
        }
        write_file_atomically(path, flags_text(wybor_lvl));
    } else {
        save_progress(rounds.progress_path, wybor_lvl);
    }
}

}  // namespace bublarium
