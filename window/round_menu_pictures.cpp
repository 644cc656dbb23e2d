#include "window/round_menu_pictures.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "ground/geometry.hpp"
#include "window/data_files.hpp"
#include "window/picture_loading.hpp"
#include "window/scaled_drawing.hpp"

namespace bublarium {
namespace {

// The wheel turns about the middle of the window.
constexpr float wheel_centre = window_size / 2;

// The record line sits under "Runda: N", centred, above the circle at the top of the wheel.
constexpr float rekord_y = 52;
constexpr unsigned int rekord_size = 14;

}  // namespace

void set_up_runda(sf::Text& runda, const sf::Font& font) {
    runda.setFont(font);
    runda.setFillColor(sf::Color::Yellow);
    runda.setPosition(137, 20);
    runda.setCharacterSize(25);
    runda.setStyle(sf::Text::Bold);
}

void set_up_rekord(sf::Text& rekord, const sf::Font& font, const Record& record) {
    rekord.setFont(font);
    rekord.setFillColor(sf::Color::White);
    rekord.setCharacterSize(rekord_size);
    const std::string text = record_text(record);
    rekord.setString(sf::String::fromUtf8(text.begin(), text.end()));
    rekord.setPosition(std::round(wheel_centre - rekord.getLocalBounds().width / 2), rekord_y);
}

RoundMenuPictures::RoundMenuPictures(const RecordTable& records, int scale) : records(records) {
    load(font, DataFile::czcionka);
    set_up_runda(runda, font);
    load_picture(tl, DataFile::tlo, scale);
    show_picture(tlo, tl, picture_scale_for(scale));
    tlo.setPosition(0, 0);
    // Darkened and slightly transparent, so the green disc shows faintly through.
    tlo.setColor(sf::Color(50, 50, 50, 200));
    kolo.setRadius(120);
    kolo.setPointCount(25);
    kolo.setOrigin(120, 120);
    kolo.setFillColor(sf::Color::Green);
    kolo.setPosition(wheel_centre, wheel_centre);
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
        runda_kolo.setPosition(wheel_centre, wheel_centre);
        runda_kolo.setRotation(circle.rotation);
        if (circle.top) {
            runda_kolo.setOutlineColor(sf::Color::Red);
            runda_kolo.setOutlineThickness(2);
        }
        okno.draw(runda_kolo);
    }
    runda.setString(wheel.runda);
    draw_text(okno, runda);
    if (const std::optional<Record> best = records.of(wheel.round)) {
        set_up_rekord(rekord, font, *best);
        draw_text(okno, rekord);
    }
    okno.display();
}

}  // namespace bublarium
