// bublarium-pictures OUTPUT_FOLDER FONT_FILE [ICON_FOLDER]
// Draws every picture of the game into OUTPUT_FOLDER; the font is used for the lettering.
// With ICON_FOLDER, also the desktop icon at every size, in the folders of an icon theme.
#include <exception>
#include <filesystem>
#include <iostream>
#include <utility>

#include "ball_pictures.hpp"
#include "icon_pictures.hpp"
#include "legend_picture.hpp"
#include "marker_pictures.hpp"
#include "menu_pictures.hpp"
#include "scene_pictures.hpp"
#include "special_pictures.hpp"
#include "text_raster.hpp"

namespace {

using namespace bublarium::pictures;

void append(PictureSet& to, PictureSet more) {
    for (Picture& p : more) to.push_back(std::move(p));
}

bool save(const Picture& picture, const std::filesystem::path& folder) {
    const bool bmp = std::filesystem::path(picture.file).extension() == ".bmp";
    return picture.canvas.image(bmp).saveToFile((folder / picture.file).string());
}

bool save_all(const PictureSet& pictures, const std::filesystem::path& folder) {
    for (const Picture& picture : pictures) {
        std::filesystem::create_directories((folder / picture.file).parent_path());
        if (!save(picture, folder)) {
            std::cerr << "bublarium-pictures: cannot write " << (folder / picture.file).string() << "\n";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: bublarium-pictures OUTPUT_FOLDER FONT_FILE [ICON_FOLDER]\n";
        return 2;
    }
    try {
        const TextRaster font(argv[2]);
        const std::filesystem::path folder = argv[1];
        PictureSet pictures = ball_pictures();
        append(pictures, special_pictures(font));
        append(pictures, scene_pictures());
        append(pictures, marker_pictures());
        append(pictures, menu_pictures(font));
        pictures.push_back(legend_picture(font, pictures));
        if (!save_all(pictures, folder)) return 1;
        if (argc == 4 && !save_all(icon_pictures(), argv[3])) return 1;
    } catch (const std::exception& failure) {
        std::cerr << "bublarium-pictures: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
