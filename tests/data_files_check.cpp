// bublarium-data-files-check FOLDER [LANGUAGE...]: fails unless every file of the game's file table is in
// FOLDER and loads, each picture with the size the game's drawing expects, the lettered ones also in each
// LANGUAGE (a catalogue code) besides Polish.
// Names every fault on stderr.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>

#include "screens/data_files.hpp"

namespace {

using namespace bublarium;

// What is wrong with the file, or an empty string.
std::string fault(const DataFileEntry& entry, const std::string& path) {
    if (!std::filesystem::exists(path)) {
        return "missing " + path;
    }
    switch (entry.kind) {
        case FileKind::font: {
            sf::Font font;
            return font.loadFromFile(path) ? "" : path + " is not a font";
        }
        case FileKind::picture: {
            sf::Image picture;
            if (!picture.loadFromFile(path)) {
                return path + " is not a picture";
            }
            const sf::Vector2u size = picture.getSize();
            const int width = entry.width * picture_scale;
            const int height = entry.height * picture_scale;
            if (static_cast<int>(size.x) != width || static_cast<int>(size.y) != height) {
                return path + " is " + std::to_string(size.x) + "x" + std::to_string(size.y) + ", expected " +
                       std::to_string(width) + "x" + std::to_string(height);
            }
            return "";
        }
    }
    return path + " is of no known kind";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: bublarium-data-files-check FOLDER [LANGUAGE...]\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    int faults = 0;
    int files = 0;
    std::vector<Language> languages{Language::pl};
    for (int n = 2; n < argc; ++n) {
        if (argv[n] != Language::pl.code()) languages.emplace_back(argv[n]);
    }
    for (const Language& language : languages) {
        for (const DataFileEntry& entry : data_files) {
            if (language != Language::pl && !lettered(entry.file)) continue;
            ++files;
            const std::string why = fault(entry, (folder / data_name(entry.file, language)).string());
            if (!why.empty()) {
                std::cerr << "bublarium-data-files-check: " << why << "\n";
                ++faults;
            }
        }
    }
    if (faults > 0) {
        return 1;
    }
    std::cout << "all " << files << " files in " << folder.string() << "\n";
    return 0;
}
