// bublarium-pictures OUTPUT_FOLDER FONT_FILE [ICON_FOLDER]
// Writes every file of the game's file table into OUTPUT_FOLDER: draws the pictures, with the font
// for their lettering, and copies the font itself. The lettered pictures are drawn once more in English,
// into the folder en/ of OUTPUT_FOLDER. With ICON_FOLDER, also the desktop icon at every
// size, in the folders of an icon theme.
#include <exception>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "ball_pictures.hpp"
#include "bmp_file.hpp"
#include "icon_pictures.hpp"
#include "legend_picture.hpp"
#include "marker_pictures.hpp"
#include "menu_pictures.hpp"
#include "scene_pictures.hpp"
#include "screens/data_files.hpp"
#include "special_pictures.hpp"
#include "text_raster.hpp"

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
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: bublarium-pictures OUTPUT_FOLDER FONT_FILE [ICON_FOLDER]\n";
        return 2;
    }
    using namespace bublarium::pictures;
    using bublarium::data_file;
    using bublarium::DataFile;
    using bublarium::english_folder;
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
        for (const PictureFile& picture : pictures) {
            save(picture, folder);
        }
        std::filesystem::create_directories(folder / english_folder);
        PictureSet english = menu_pictures(font, Language::en);
        english.push_back(legend_picture(font, balls, Language::en));
        for (const PictureFile& picture : english) {
            if (lettered(picture.file)) save(picture, folder, Language::en);
        }
        std::filesystem::copy_file(font_file, folder / data_file(DataFile::czcionka).name,
                                   std::filesystem::copy_options::overwrite_existing);
        if (argc == 4) {
            for (const IconFile& icon : icon_pictures()) {
                save(icon, argv[3]);
            }
        }
    } catch (const std::exception& failure) {
        std::cerr << "bublarium-pictures: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
