/*
 * Loads the title menu's pictures once for a window scale and keeps sprites over them. The
 * textures are members beside the sprites that point at them, which is why copying is deleted.
 * draw clears to black and paints the title picture, then either the legend or the highlight of
 * the chosen entry.
 */
#include "window/main_menu_pictures.hpp"

#include <cstddef>

#include "screens/data_files.hpp"
#include "screens/language.hpp"
#include "window/picture_loading.hpp"

namespace bublarium {

MainMenuPictures::MainMenuPictures(int scale) {
    load_picture(tl0, DataFile::tlomenu, scale);
    load_picture(inf, DataFile::info, scale, shown_language());
    for (std::size_t i = 0; i < tl.size(); ++i) {
        // tl[i] takes the file numbered i + 1, so tl[0] holds tlomenu1.
        load_picture(tl[i], numbered(DataFile::tlomenu1, static_cast<int>(i) + 1), scale, shown_language());
    }
    // Scaling by 1 / picture_scale_for(scale) makes a texture of that many pixels per field pixel
    // cover its size in field pixels.
    show_picture(tlo0, tl0, picture_scale_for(scale));
    tlo0.setPosition(0, 0);
    show_picture(info, inf, picture_scale_for(scale));
    info.setPosition(0, 0);
    for (std::size_t i = 0; i < tlo.size(); ++i) {
        show_picture(tlo[i], tl[i], picture_scale_for(scale));
        tlo[i].setPosition(0, 55);
    }
}

void MainMenuPictures::draw(sf::RenderWindow& okno, int menu_wybor, bool legenda) const {
    okno.clear(sf::Color::Black);
    okno.draw(tlo0);
    if (legenda) {
        okno.draw(info);
    } else {
        // menu_wybor counts from 1 and must lie in 1..5: entry 3 draws tlo[2].
        okno.draw(tlo[menu_wybor - 1]);
    }
}

}  // namespace bublarium
