// The pictures of the main menu: the title picture, the legend and the five entry highlights.
#pragma once

#include <array>

#include <SFML/Graphics.hpp>

namespace bublarium {

class MainMenuPictures {
public:
    // Loads tlomenu, info, tlomenu1 .. tlomenu5 in this order, for a window of `scale`, the lettered
    // ones in the shown language; a failed load leaves its picture empty.
    explicit MainMenuPictures(int scale);
    MainMenuPictures(const MainMenuPictures&) = delete;
    MainMenuPictures& operator=(const MainMenuPictures&) = delete;

    void draw(sf::RenderWindow& okno, int menu_wybor, bool legenda) const;

private:
    sf::Texture tl0;
    sf::Texture inf;
    std::array<sf::Texture, 5> tl;  // tl1 .. tl5
    sf::Sprite tlo0;
    sf::Sprite info;
    std::array<sf::Sprite, 5> tlo;  // tlo1 .. tlo5
};

}  // namespace bublarium
