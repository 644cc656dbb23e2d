// What the game says of its files, shown in the window where a desktop player sees it: the latest lines
// over the top of the field for a few seconds; and the sign of a switch of the sound, for a moment in the
// bottom-left corner.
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
    // Shown from now on instead of the sign before it.
    void show_sign(const std::string& text);
    // Over the frame drawn; a frame of the time they are shown passes.
    void draw(sf::RenderTarget& target);

private:
    sf::Font font_;
    std::vector<std::string> lines_;  // wrapped to the field's width
    int frames_left_ = 0;
    std::string sign_;
    int sign_frames_left_ = 0;
};

}  // namespace bublarium
