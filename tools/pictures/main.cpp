// bublarium-pictures OUTPUT_FOLDER FONT_FILE
// Draws every picture of the game into OUTPUT_FOLDER; the font is used for the lettering.
#include <exception>
#include <filesystem>
#include <iostream>
#include <utility>

#include "ball_pictures.hpp"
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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bublarium-pictures OUTPUT_FOLDER FONT_FILE\n";
        return 2;
    }
    try {
        const TextRaster font(argv[2]);
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        PictureSet pictures = ball_pictures();
        append(pictures, special_pictures(font));
        append(pictures, scene_pictures());
        append(pictures, marker_pictures());
        append(pictures, menu_pictures(font));
        pictures.push_back(legend_picture(font, pictures));
        for (const Picture& picture : pictures) {
            if (!save(picture, folder)) {
                std::cerr << "bublarium-pictures: cannot write " << (folder / picture.file).string() << "\n";
                return 1;
            }
        }
    } catch (const std::exception& failure) {
        std::cerr << "bublarium-pictures: " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
