#include "menus/pack_words.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>

#include "files/atomic_file.hpp"
#include "files/bounded_read.hpp"
#include "files/file_report.hpp"
#include "files/text_stream.hpp"
#include "ground/state_fingerprint.hpp"
#include "menus/progress_file.hpp"

namespace bublarium {

const char* const pack_words_file_name = "paczki.txt";

namespace {

// One line a pack: its word, a tab, its absolute path.
constexpr char separator = '\t';
// The index of a player who tried a thousand packs is still small; a larger file is no index of the game's.
constexpr FileKind index_file{"an index of packs", 1 << 20};

std::map<std::string, std::string> read_index(const std::string& index_path) {
    std::map<std::string, std::string> words;  // path -> word
    const FileText read = read_whole_file(index_path, index_file);
    if (!read.problem.empty()) {
        if (!read.missing) report_file_problem("bublarium: cannot read " + index_path + ": " + read.problem);
        return words;
    }
    TextStream file(read.text);
    for (std::string line; std::getline(file, line);) {
        const std::size_t tab = line.find(separator);
        if (tab != std::string::npos && tab > 0) words.emplace(line.substr(tab + 1), line.substr(0, tab));
    }
    return words;
}

std::string path_hash(const std::string& path) {
    Fingerprint hash;
    for (const char byte : path) hash.add(byte);
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(hash.value() & 0xffffffffu));
    return text;
}

}  // namespace

std::string pack_word(const std::string& pack_path, const std::string& index_path) {
    const std::string path = std::filesystem::absolute(pack_path).lexically_normal().string();
    std::map<std::string, std::string> words = read_index(index_path);
    if (const auto found = words.find(path); found != words.end()) return found->second;
    const std::string stem = pack_file_word(path);
    bool taken = false;
    for (const auto& [other, word] : words) taken = taken || word == stem;
    const std::string word = taken ? stem + "-" + path_hash(path) : stem;
    words.emplace(path, word);
    std::ostringstream index;
    for (const auto& [known, known_word] : words) {
        if (known.find('\n') == std::string::npos) index << known_word << separator << known << '\n';
    }
    write_file_atomically(index_path, index.str());
    return word;
}

}  // namespace bublarium
