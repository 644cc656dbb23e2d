#include "window/round_menu_pictures.hpp"

#include <cmath>
#include <optional>
#include <string>

namespace bublarium {

namespace {

// The record line sits under "Runda: N", centred, above the circle at the top of the wheel.
constexpr float rekord_y = 52;
constexpr unsigned int rekord_size = 14;

}  // namespace

RoundMenuPictures::RoundMenuPictures(const RecordTable& records) : records(records) {
    font.loadFromFile("pliki/czcionka.ttf");
    runda.setFont(font);
    runda.setFillColor(sf::Color::Yellow);
    runda.setPosition(137, 20);
    runda.setCharacterSize(25);
    runda.setStyle(sf::Text::Bold);
    rekord.setFont(font);
    rekord.setFillColor(sf::Color::White);
    rekord.setCharacterSize(rekord_size);
    tl.loadFromFile("pliki/tlo.bmp");
    tlo.setTexture(tl);
    tlo.setPosition(0, 0);
    // Darkened and slightly transparent, so the green disc shows faintly through.
    tlo.setColor(sf::Color(50, 50, 50, 200));
    kolo.setRadius(120);
    kolo.setPointCount(25);
    kolo.setOrigin(120, 120);
    kolo.setFillColor(sf::Color::Green);
    kolo.setPosition(175, 175);
}

void RoundMenuPictures::draw(sf::RenderWindow& okno, const Wheel& wheel) {
    okno.clear(sf::Color::Black);
    okno.draw(kolo);
    okno.draw(tlo);
    for (const WheelCircle& circle : wheel.circles) {
        // The origin lies outside the small circle, so the rotation swings it around the centre.
        sf::CircleShape runda_kolo(10, 30);
        runda_kolo.setFillColor(circle.unlocked ? sf::Color::Yellow : sf::Color::Blue);
        runda_kolo.setOrigin(75, 75);
        runda_kolo.setPosition(175, 175);
        runda_kolo.setRotation(circle.rotation);
        if (circle.top) {
            runda_kolo.setOutlineColor(sf::Color::Red);
            runda_kolo.setOutlineThickness(2);
        }
        okno.draw(runda_kolo);
    }
    runda.setString(wheel.runda);
    okno.draw(runda);
    if (const std::optional<Record> best = records.of(wheel.round)) {
        const std::string text = record_text(*best);
        rekord.setString(sf::String::fromUtf8(text.begin(), text.end()));
        rekord.setPosition(std::round(175 - rekord.getLocalBounds().width / 2), rekord_y);
        okno.draw(rekord);
    }
    okno.display();
}

}  // namespace bublarium
