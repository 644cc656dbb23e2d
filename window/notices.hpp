// What the game says of its files, shown in the window where a desktop player sees it: the latest lines
// over the top of the field for a few seconds.
#pragma once

#include <string>
#include <vector>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

namespace bublarium {

class Notices {
public:
    Notices();

    // Lines to show from now on, after those still shown.
    void add(const std::vector<std::string>& lines);
    // Over the frame drawn; a frame of the time they are shown passes.
    void draw(sf::RenderTarget& target);

private:
    sf::Font font_;
    std::vector<std::string> lines_;  // wrapped to the field's width
    int frames_left_ = 0;
};

}  // namespace bublarium
