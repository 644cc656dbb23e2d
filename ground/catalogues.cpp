#include "ground/catalogues.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "files/bounded_read.hpp"

namespace bublarium {
namespace {

// Far beyond a catalogue of this game's few hundred texts: a larger file is no catalogue of ours.
constexpr FileKind catalogue_file{"a catalogue", 1 << 20};

struct Catalogues {
    std::mutex guard;
    std::string folder = "locale";
    // By folder and code; never dropped, so the texts handed out stay valid for the whole run.
    std::map<std::pair<std::string, std::string>, std::unique_ptr<const Catalogue>> read;
};

Catalogues& catalogues() {
    static Catalogues all;
    return all;
}

// A code names a folder: anything that could leave the catalogue folder is no language.
bool plain_code(const std::string& code) {
    if (code.empty() || code.size() > 32) return false;
    for (const char c : code) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letter && c != '_' && c != '@' && c != '-') return false;
    }
    return true;
}

std::string path_in(const std::string& folder, const std::string& code) {
    return folder + "/" + code + "/LC_MESSAGES/" + catalogue_name + ".mo";
}

std::unique_ptr<const Catalogue> read_catalogue(const std::string& folder, const std::string& code) {
    std::optional<Catalogue> catalogue;
    if (code == source_language) {
        catalogue = Catalogue::read(source_catalogue_bytes());
    } else if (plain_code(code)) {
        const FileText file = read_whole_file(path_in(folder, code), catalogue_file);
        if (!file.problem.empty()) return nullptr;
        catalogue = Catalogue::read(file.text);
    }
    return catalogue ? std::make_unique<const Catalogue>(std::move(*catalogue)) : nullptr;
}

}  // namespace

void use_catalogue_folder(const std::string& folder) {
    Catalogues& all = catalogues();
    const std::lock_guard<std::mutex> lock(all.guard);
    all.folder = folder;
}

const Catalogue* catalogue_of(const std::string& code) {
    Catalogues& all = catalogues();
    const std::lock_guard<std::mutex> lock(all.guard);
    const std::pair<std::string, std::string> key{code == source_language ? std::string() : all.folder, code};
    auto found = all.read.find(key);
    if (found == all.read.end()) found = all.read.emplace(key, read_catalogue(all.folder, code)).first;
    return found->second.get();
}

std::string catalogue_path(const std::string& code) {
    Catalogues& all = catalogues();
    const std::lock_guard<std::mutex> lock(all.guard);
    return path_in(all.folder, code);
}

}  // namespace bublarium
