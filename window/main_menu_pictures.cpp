#include "window/main_menu_pictures.hpp"

#include <cstddef>

#include "window/data_files.hpp"
#include "window/language.hpp"

namespace bublarium {

MainMenuPictures::MainMenuPictures() {
    load(tl0, DataFile::tlomenu);
    load(inf, DataFile::info, shown_language());
    for (std::size_t i = 0; i < tl.size(); ++i) {
        load(tl[i], numbered(DataFile::tlomenu1, static_cast<int>(i) + 1), shown_language());
    }
    tlo0.setTexture(tl0);
    tlo0.setPosition(0, 0);
    info.setTexture(inf);
    info.setPosition(0, 0);
    for (std::size_t i = 0; i < tlo.size(); ++i) {
        tlo[i].setTexture(tl[i]);
        tlo[i].setPosition(0, 55);
    }
}

void MainMenuPictures::draw(sf::RenderWindow& okno, int menu_wybor, bool legenda) const {
    okno.clear(sf::Color::Black);
    okno.draw(tlo0);
    if (legenda) {
        okno.draw(info);
    } else {
        okno.draw(tlo[menu_wybor - 1]);
    }
    okno.display();
}

}  // namespace bublarium
