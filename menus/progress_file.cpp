#include "menus/progress_file.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>
#include <system_error>

#include "menus/atomic_file.hpp"
#include "menus/backup_copy.hpp"
#include "menus/regular_file.hpp"

namespace bublarium {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr int shown_bytes = 16;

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
        const std::streamoff before = liczby.tellg();
        liczby >> std::ws;
        if (liczby.peek() == std::char_traits<char>::eof()) {
            if (liczby.bad()) {
                return Snag{before, tmp, "a read error"};
            }
            return std::nullopt;
        }
        const std::streamoff offset = liczby.tellg();
        bool flag = false;
        if (!(liczby >> flag)) {
            return Snag{offset, tmp, liczby.bad() ? "a read error" : token_at(liczby, offset)};
        }
        wybor_lvl[tmp] = flag;
    }
    return std::nullopt;
}

void report(const std::string& path, const Snag& snag) {
    std::cerr << path << ": byte " << snag.offset << ": found " << snag.found << " where round " << snag.round
              << "'s 0 or 1 belongs; ";
    if (snag.round == round_count) {
        std::cerr << "round " << round_count << " keeps its start value";
    } else {
        std::cerr << "rounds " << snag.round << " to " << round_count << " keep their start values";
    }
    std::cerr << ", and the file is copied to " << path << ".bak before it is saved over\n";
}

bool reads_cleanly(const std::string& path) {
    std::ifstream liczby(path);
    RoundFlags ignored{};
    return liczby && !read_flags(liczby, ignored);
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

}  // namespace

const char* const progress_file_name = "liczby.txt";

bool read_progress(const std::string& path, RoundFlags& wybor_lvl) {
    std::error_code unknown;
    if (!std::filesystem::exists(path, unknown)) {
        // The start-up's own message asks the player to make the file.
        return false;
    }
    if (const std::string why = not_a_regular_file(path); !why.empty()) {
        std::cerr << path << ": cannot be read: " << why << '\n';
        return false;
    }
    errno = 0;
    std::ifstream liczby(path);
    if (!liczby) {
        std::cerr << path << ": cannot be read: " << last_error() << '\n';
        return false;
    }
    if (const std::optional<Snag> snag = read_flags(liczby, wybor_lvl)) {
        report(path, *snag);
    }
    return true;
}

void save_progress(const std::string& path, const RoundFlags& wybor_lvl) {
    std::string why = not_a_regular_file(path);
    if (why.empty()) {
        // In and out together: the file is neither created nor truncated.
        errno = 0;
        std::fstream zapis(path, std::ios::in | std::ios::out);
        if (!zapis) {
            why = last_error();
        } else if (!reads_cleanly(path)) {
            // The flags past the snag are only in this file: it is kept aside, or not written over.
            if (const std::string problem = keep_backup(path, path + ".bak"); !problem.empty()) {
                why = "it does not read cleanly and " + problem;
            }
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
        std::cerr << path << ": not saved: " << why << '\n';
    }
}

std::string named_after_pack(const std::string& file_name, const std::string& pack_path) {
    const std::filesystem::path name(file_name);
    return name.stem().string() + "-" + std::filesystem::path(pack_path).stem().string() + name.extension().string();
}

RoundsInPlay pack_rounds(const std::string& pack_path, int count) {
    return {named_after_pack(progress_file_name, pack_path), true, count};
}

void save_progress(const RoundsInPlay& rounds, const RoundFlags& wybor_lvl) {
    if (rounds.pack) {
        write_file_atomically(rounds.progress_path, flags_text(wybor_lvl));
    } else {
        save_progress(rounds.progress_path, wybor_lvl);
    }
}

}  // namespace bublarium
