#include "window/data_folder.hpp"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "files/atomic_file.hpp"
#include "menus/progress_file.hpp"

namespace bublarium {
namespace {

namespace fs = std::filesystem;

const char* const pliki_folder = "pliki";

// Every installed file (and the installed link to the font) gets a link of its name under `into`. Links an
// upgrade left dangling are removed. Installed under ~/.local, the data folder is the
// installed one and needs no links.
bool link_pliki(const fs::path& installed, const fs::path& into) {
    std::error_code failure;
    if (fs::is_symlink(into, failure)) fs::remove(into, failure);
    fs::create_directories(into, failure);
    if (failure) return false;
    const fs::path source = fs::canonical(installed, failure);
    if (failure) return false;
    if (fs::canonical(into, failure) == source) return true;
    for (auto entry = fs::recursive_directory_iterator(source, failure);
         !failure && entry != fs::recursive_directory_iterator(); entry.increment(failure)) {
        const fs::path link = into / entry->path().lexically_relative(source);
        if (entry->is_directory(failure) && !entry->is_symlink(failure)) {
            // A link planted where a folder belongs would have the links below made (and files removed)
            // wherever it points.
            if (fs::is_symlink(link, failure)) fs::remove(link, failure);
            fs::create_directories(link, failure);
            continue;
        }
        fs::remove(link, failure);
        fs::create_symlink(entry->path(), link, failure);
    }
    if (failure) return false;
    std::vector<fs::path> dangling;
    for (auto entry = fs::recursive_directory_iterator(into, failure);
         !failure && entry != fs::recursive_directory_iterator(); entry.increment(failure)) {
        if (entry->is_symlink(failure) && !fs::exists(entry->path(), failure)) dangling.push_back(entry->path());
    }
    for (const fs::path& link : dangling) fs::remove(link, failure);
    return !failure;
}

}  // namespace

bool enter_data_folder(const std::string& folder, const std::optional<std::string>& pliki_from) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) {
        std::cerr << "bublarium: cannot make the data folder " << folder << '\n';
        return false;
    }
    if (pliki_from && !link_pliki(*pliki_from, fs::path(folder) / pliki_folder)) {
        std::cerr << "bublarium: cannot link the game's files from " << *pliki_from << " into "
                  << (fs::path(folder) / pliki_folder).string() << '\n';
        return false;
    }
    fs::current_path(folder, failure);
    if (failure) {
        std::cerr << "bublarium: cannot enter the data folder " << folder << '\n';
        return false;
    }
    // The file's own failure is reported by the write.
    return fs::exists(progress_file_name, failure) || write_file_atomically(progress_file_name, "");
}

bool pliki_found() {
    std::error_code failure;
    if (fs::is_directory(pliki_folder, failure)) return true;
    std::cerr << "bublarium: " << (fs::current_path(failure) / pliki_folder).string()
              << " is missing: the game's pictures, sounds and font are not there (start it from the folder that "
                 "holds them, or with --folder and --installed-pliki)\n";
    return false;
}

}  // namespace bublarium
