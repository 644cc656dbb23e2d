// The pictures of the how-to-play pages, one a page.
#pragma once

#include <array>

#include <SFML/Graphics.hpp>

#include "menus/how_to_play.hpp"

namespace bublarium {

class HowToPlayPictures {
public:
    // Loads jak_grac1 .. jak_grac6 for a window of `scale`, in the shown language.
    explicit HowToPlayPictures(int scale);
    HowToPlayPictures(const HowToPlayPictures&) = delete;
    HowToPlayPictures& operator=(const HowToPlayPictures&) = delete;

    void draw(sf::RenderWindow& okno, int page) const;

private:
    std::array<sf::Texture, how_to_play_pages> textures;
    std::array<sf::Sprite, how_to_play_pages> pages;
};

}  // namespace bublarium
