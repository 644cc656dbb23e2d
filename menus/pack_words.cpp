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

std::string path_hash(const std::string& path) {
    Fingerprint hash;
    for (const char byte : path) hash.add(byte);
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(hash.value() & 0xffffffffu));
    return text;
}

// Whether `word` is one the game gives the pack at `path`: its file's name, or that with the path's hash. A
// word read back from the index is taken only then, so that an edited or planted index can never make the
// game write a pack's files under another name, let alone outside the data folder.
bool own_word(const std::string& path, const std::string& word) {
    const std::string stem = pack_file_word(path);
    return word == stem || word == stem + "-" + path_hash(path);
}

// The index's words by path; false when there is an index that cannot be read, which is then never saved
// over.
bool read_index(const std::string& index_path, std::map<std::string, std::string>& words) {
    const FileText read = read_whole_file(index_path, index_file);
    if (!read.problem.empty()) {
        if (read.missing) return true;
        report_file_problem("bublarium: cannot read " + index_path + ": " + read.problem);
        return false;
    }
    TextStream file(read.text);
    for (std::string line; std::getline(file, line);) {
        const std::size_t tab = line.find(separator);
        if (tab == std::string::npos) continue;
        std::string path = line.substr(tab + 1);
        std::string word = line.substr(0, tab);
        if (own_word(path, word)) words.emplace(std::move(path), std::move(word));
    }
    return true;
}

}  // namespace

std::string pack_word(const std::string& pack_path, const std::string& index_path) {
    const std::string path = std::filesystem::absolute(pack_path).lexically_normal().string();
    std::map<std::string, std::string> words;  // path -> word
    const std::string stem = pack_file_word(path);
    // Without the index, which packs have which words is unknown: a word of this path's alone, not kept.
    if (!read_index(index_path, words)) return stem + "-" + path_hash(path);
    if (const auto found = words.find(path); found != words.end()) return found->second;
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
