/*
 * Loads one texture and one sprite per how-to-play page, then draws a chosen page over a black
 * clear.
 */
#include "window/how_to_play_pictures.hpp"

#include <cstddef>

#include "screens/data_files.hpp"
#include "screens/language.hpp"
#include "window/picture_loading.hpp"

namespace bublarium {

HowToPlayPictures::HowToPlayPictures(int scale) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        load_picture(textures[i], numbered(DataFile::jak_grac1, static_cast<int>(i) + 1), scale, shown_language());
        show_picture(pages[i], textures[i], picture_scale_for(scale));
    }
}

void HowToPlayPictures::draw(sf::RenderWindow& okno, int page) const {
    okno.clear(sf::Color::Black);
    // page counts from 1, so page 1 shows pages[0], and page must lie from 1 to how_to_play_pages.
    okno.draw(pages[static_cast<std::size_t>(page - 1)]);
}

}  // namespace bublarium
