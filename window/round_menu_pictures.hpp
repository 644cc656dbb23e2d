// What the round menu draws: the text `runda`, the background, the big circle, the small circles with
// their round numbers, the record line, and the key hint and the circles' colours under the wheel.
#pragma once

#include <array>
#include <vector>

#include <SFML/Graphics.hpp>

#include "history/records.hpp"
#include "menus/wheel.hpp"

namespace bublarium {

// The settings of the wheel's text `runda`: its place, size, style and colour.
void set_up_runda(sf::Text& runda, const sf::Font& font);
// Shows `words` in `runda`, centred on the field's middle.
void centre_runda(sf::Text& runda, const sf::String& words);
// The record line under `runda`: its settings, its text and its place, centred across the wheel.
void set_up_rekord(sf::Text& rekord, const sf::Font& font, const Record& record);

class RoundMenuPictures {
public:
    // Loads the font, then the background for a window of `scale`; failed loads leave them empty. The wheel shows the records of `records` under its text.
    RoundMenuPictures(const RecordTable& records, int scale);
    RoundMenuPictures(const RoundMenuPictures&) = delete;
    RoundMenuPictures& operator=(const RoundMenuPictures&) = delete;

    void draw(sf::RenderWindow& okno, const Wheel& wheel);

private:
    void draw_circle(sf::RenderWindow& okno, const Wheel& wheel, int round);

    sf::Font font;
    sf::Text runda;
    sf::Text name;  // the round's name, under `runda`
    sf::Text rekord;
    const RecordTable& records;
    sf::Texture tl;
    sf::Sprite tlo;
    sf::CircleShape kolo;
    std::array<sf::Text, round_count> numbers;
    // The key names and their meanings, then the circles' colours and theirs, in two centred lines.
    std::vector<sf::Text> hint;
};

}  // namespace bublarium
