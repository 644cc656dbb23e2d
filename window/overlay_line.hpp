// A line over the top of the field on every frame shown, such as the replay viewer's. The frame under it
// is kept, so that a step that draws nothing new (a paused replay) shows it again with the line as it is now.
#pragma once

#include <string>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace bublarium {

class OverlayLine {
public:
    OverlayLine();

    void show(const std::string& line) { line_ = line; }
    bool shown() const { return !line_.empty(); }
    // Over a frame just drawn: the frame is kept first.
    void draw_over_new(sf::RenderWindow& okno);
    // Over the frame kept.
    void draw_over_kept(sf::RenderWindow& okno);

private:
    void draw_line(sf::RenderTarget& target) const;

    sf::Font font_;
    sf::Texture kept_;
    std::string line_;
};

}  // namespace bublarium
