// bublarium-pictures OUTPUT_FOLDER FONT_FILE LINGUAS CATALOGUE_FOLDER [ICON_FOLDER]
// Writes every file of the game's file table into OUTPUT_FOLDER: draws the pictures, with the font
// for their lettering, and copies the font itself. The lettered pictures are drawn once more for every
// other language that the file LINGUAS lists, from its catalogue in CATALOGUE_FOLDER, into the folder of
// its code in OUTPUT_FOLDER; a catalogue with a character the font lacks stops it. With ICON_FOLDER, also
// the desktop icon at every size, in the folders of an icon theme.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "ball_pictures.hpp"
#include "bmp_file.hpp"
#include "how_to_play_pictures.hpp"
#include "icon_pictures.hpp"
#include "legend_picture.hpp"
#include "marker_pictures.hpp"
#include "menu_pictures.hpp"
#include "scene_pictures.hpp"
#include "screens/data_files.hpp"
#include "special_pictures.hpp"
#include "text_raster.hpp"
#include "ground/catalogues.hpp"

namespace bublarium::pictures {
namespace {

void append(PictureSet& to, PictureSet more) {
    for (PictureFile& p : more) to.push_back(std::move(p));
}

void save(const PictureFile& picture, const std::filesystem::path& folder, Language language = Language::pl) {
    const DataFileEntry& entry = data_file(picture.file);
    const int width = entry.width * picture_scale;
    const int height = entry.height * picture_scale;
    if (picture.canvas.pixel_width() != width || picture.canvas.pixel_height() != height) {
        throw std::runtime_error(std::string(entry.name) + " is drawn " + std::to_string(picture.canvas.pixel_width()) +
                                 "x" + std::to_string(picture.canvas.pixel_height()) + ", the game expects " +
                                 std::to_string(width) + "x" + std::to_string(height));
    }
    const std::filesystem::path path = folder / data_name(picture.file, language);
    const sf::Image image = picture.canvas.image();
    // SFML writes BMP files of 24 bits a pixel: enough for the opaque pictures, and smaller.
    const bool saved = path.extension() == ".bmp" && !picture.canvas.opaque()
                           ? save_bmp_with_alpha(image, path.string())
                           : image.saveToFile(path.string());
    if (!saved) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The codes LINGUAS lists, one a line; '#' begins a comment.
std::vector<std::string> listed_languages(const std::string& linguas) {
    std::ifstream file(linguas);
    if (!file) throw std::runtime_error("cannot read " + linguas);
    std::vector<std::string> codes;
    for (std::string code; file >> code;) {
        if (code[0] == '#') {
            std::getline(file, code);
        } else {
            codes.push_back(code);
        }
    }
    return codes;
}

// Every text of the language's catalogue must have its glyphs in the font, whether a picture or the
// window draws it.
void check_font(const TextRaster& font, const std::string& code) {
    const Catalogue* catalogue = catalogue_of(code);
    if (!catalogue) throw std::runtime_error("no catalogue of the language " + code);
    const std::string missing = font.missing_characters(catalogue->every_translation());
    if (!missing.empty()) throw std::runtime_error("the font has no " + missing + "for the language " + code);
}

void save(const IconFile& icon, const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / icon.path;
    std::filesystem::create_directories(path.parent_path());
    if (!icon.canvas.image().saveToFile(path.string())) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace
}  // namespace bublarium::pictures

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: bublarium-pictures OUTPUT_FOLDER FONT_FILE LINGUAS CATALOGUE_FOLDER [ICON_FOLDER]\n";
        return 2;
    }
    using namespace bublarium::pictures;
    using bublarium::data_file;
    using bublarium::DataFile;
    using bublarium::Language;
    using bublarium::lettered;
    try {
        const std::filesystem::path font_file = argv[2];
        const TextRaster font(font_file.string());
        const std::filesystem::path folder = argv[1];
        // In a fresh build folder nothing else may have made it yet.
        std::filesystem::create_directories(folder);
        PictureSet pictures = ball_pictures();
        append(pictures, special_pictures(font));
        append(pictures, scene_pictures());
        append(pictures, marker_pictures());
        const PictureSet balls = pictures;
        append(pictures, menu_pictures(font, Language::pl));
        pictures.push_back(legend_picture(font, balls, Language::pl));
        append(pictures, how_to_play_pictures(font, balls, Language::pl));
        for (const PictureFile& picture : pictures) {
            save(picture, folder);
        }
        bublarium::use_catalogue_folder(argv[4]);
        for (const std::string& code : listed_languages(argv[3])) {
            check_font(font, code);
            const Language language(code);
            if (language == Language::pl) continue;
            std::filesystem::create_directories(folder / code);
            PictureSet lettered_set = menu_pictures(font, language);
            lettered_set.push_back(legend_picture(font, balls, language));
            append(lettered_set, how_to_play_pictures(font, balls, language));
            for (const PictureFile& picture : lettered_set) {
                if (lettered(picture.file)) save(picture, folder, language);
            }
        }
        std::filesystem::copy_file(font_file, folder / data_file(DataFile::czcionka).name,
                                   std::filesystem::copy_options::overwrite_existing);
        if (argc == 6) {
            for (const IconFile& icon : icon_pictures()) {
                save(icon, argv[5]);
            }
        }
    } catch (const std::exception& failure) {
        std::cerr << "bublarium-pictures: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
