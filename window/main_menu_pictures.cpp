#include "window/main_menu_pictures.hpp"

#include <string>

namespace bublarium {

MainMenuPictures::MainMenuPictures() {
    tl0.loadFromFile("pliki/tlomenu.bmp");
    inf.loadFromFile("pliki/info.bmp");
    for (std::size_t i = 0; i < tl.size(); ++i) {
        tl[i].loadFromFile("pliki/tlomenu" + std::to_string(i + 1) + ".bmp");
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
