/*
 * Builds and draws the round menu. The constructor loads the font and the background once and
 * prepares the fixed texts, the green disc, one centred number per round and the two hint lines.
 * draw then repaints a whole frame from a Wheel: it clears to black and draws the disc, then the
 * darkened background over it, then the first `wheel.shown` small circles, the round title, the
 * round's name, the best record if the table holds one, and the hints. The number texts are shared
 * by all frames: draw_circle recolours and moves a number every time it draws one.
 */
#include "window/round_menu_pictures.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "game/hud_places.hpp"
#include "ground/geometry.hpp"
#include "menus/menu_pointer.hpp"
#include "screens/data_files.hpp"
#include "screens/language.hpp"
#include "window/picture_loading.hpp"
#include "window/scaled_drawing.hpp"

namespace bublarium {
namespace {

// The record line sits under "Runda: N", centred, above the circle at the top of the wheel.
constexpr float rekord_y = 52;
constexpr unsigned int rekord_size = 14;

// Open rounds are bright; locked ones dim, with a grey rim and grey numbers.
const sf::Color open_fill = sf::Color::Yellow;
const sf::Color open_number(40, 30, 10);
const sf::Color locked_fill(40, 55, 110);
const sf::Color locked_rim(125, 135, 165);
const sf::Color locked_number(150, 160, 190);
// Character size of the round numbers inside the small circles.
constexpr unsigned int number_size = 11;

// Width of the red rim of the circle marked top. draw_circle sets it after the grey rim, so on a
// locked top circle the red rim replaces the grey one.
constexpr float top_rim = 2;
constexpr float locked_rim_width = 1;

// The key hint sits under the big circle, whose bottom is at 295, and the colours of the circles said
// in words under it.
constexpr float hint_y = 304;
constexpr float colours_y = 324;
constexpr unsigned int hint_size = 13;
const sf::Color hint_key(255, 215, 90);
const sf::Color hint_words(210, 228, 255);
// A UTF-8 string like the others here, so it only shows as one glyph once it has gone through
// from_utf8.
const char* const dot = "●";

// The plain std::string constructor of sf::String reads bytes in the locale's encoding. Reading
// them as UTF-8 keeps the arrows, the dot and the translated words whole.
sf::String from_utf8(const std::string& text) { return sf::String::fromUtf8(text.begin(), text.end()); }

// Pieces of text in their colours, one after another in one line centred across the window.
std::vector<sf::Text> centred_line(const sf::Font& font, const std::vector<std::pair<const char*, sf::Color>>& pieces,
                                   float y) {
    std::vector<sf::Text> line;
    float width = 0;
    for (const auto& [words, colour] : pieces) {
        sf::Text piece(from_utf8(words), font, hint_size);
        piece.setFillColor(colour);
        // The pen position after the last character. Unlike the ink box, it counts trailing spaces
        // and the glyphs' advance, so the pieces follow one another as one text would.
        const float advance = piece.findCharacterPos(piece.getString().getSize()).x;
        // Each piece is placed from x 0 while the total width is still unknown; the second loop
        // shifts them all.
        piece.setPosition(width, y);
        width += advance;
        line.push_back(piece);
    }
    const float left = std::round(window_size / 2.0f - width / 2);
    for (sf::Text& piece : line) {
        // One shift for all pieces keeps their spacing unchanged.
        piece.move(left, 0);
    }
    return line;
}

// Both lines are centred on their own, then the colours line's texts are appended after the key
// line's texts.
std::vector<sf::Text> hint_lines(const sf::Font& font) {
    std::vector<sf::Text> lines = centred_line(font,
                                               {{"← →", hint_key},
                                                {shown_text(TextKey::wheel_turn), hint_words},
                                                {"Enter", hint_key},
                                                {shown_text(TextKey::wheel_play), hint_words},
                                                {"Esc", hint_key},
                                                {shown_text(TextKey::wheel_back), hint_words}},
                                               hint_y);
    const std::vector<sf::Text> colours = centred_line(font,
                                                       {{dot, open_fill},
                                                        {shown_text(TextKey::open_round), hint_words},
                                                        {dot, locked_rim},
                                                        {shown_text(TextKey::locked_round), hint_words}},
                                                       colours_y);
    lines.insert(lines.end(), colours.begin(), colours.end());
    return lines;
}

}  // namespace

// Only the left origin is set here. centre_runda must set the string and the origin before the
// text is centred on its place.
void set_up_runda(sf::Text& runda, const sf::Font& font) {
    runda.setFont(font);
    runda.setFillColor(sf::Color::Yellow);
    runda.setPosition(runda_place.x, runda_place.y);
    runda.setCharacterSize(runda_place.size);
    runda.setStyle(sf::Text::Bold);
}

// The origin on a whole pixel, so that the letters stay sharp.
void centre_runda(sf::Text& runda, const sf::String& words) {
    runda.setString(words);
    const sf::FloatRect box = runda.getLocalBounds();
    // The origin lies at the middle of the ink box, not of the advance, and on row 0, so the place
    // is the text's top middle.
    runda.setOrigin(std::round(box.left + box.width / 2), 0);
}

void set_up_rekord(sf::Text& rekord, const sf::Font& font, const Record& record) {
    rekord.setFont(font);
    rekord.setFillColor(sf::Color::White);
    rekord.setCharacterSize(rekord_size);
    // The text is rebuilt from the record in the language shown at the moment of the call.
    rekord.setString(from_utf8(record_text(record, shown_language())));
    // The left edge is put half the text's width left of wheel_centre and rounded, so the line
    // stays centred over the wheel whatever its length.
    rekord.setPosition(std::round(wheel_centre - rekord.getLocalBounds().width / 2), rekord_y);
}

// `records` is held by reference, so the table must outlive these pictures.
RoundMenuPictures::RoundMenuPictures(const RecordTable& records, int scale) : records(records) {
    load(font, DataFile::czcionka);
    set_up_runda(runda, font);
    name.setFont(font);
    name.setFillColor(sf::Color::White);
    name.setCharacterSize(round_name_place.size);
    name.setPosition(round_name_place.x, round_name_place.y);
    load_picture(tl, DataFile::tlo, scale);
    // The texture is loaded for the window's scale. The sprite shows it by the factor
    // picture_scale_for gives for that scale.
    show_picture(tlo, tl, picture_scale_for(scale));
    tlo.setPosition(0, 0);
    // Darkened and slightly transparent, so the green disc shows faintly through.
    tlo.setColor(sf::Color(50, 50, 50, 200));
    kolo.setRadius(120);
    kolo.setPointCount(25);
    // The origin is at the centre, so the disc's position is its middle, at (wheel_centre,
    // wheel_centre).
    kolo.setOrigin(120, 120);
    kolo.setFillColor(sf::Color::Green);
    kolo.setPosition(wheel_centre, wheel_centre);
    // Rounds count from 1 and the array from 0, so round n uses numbers[n - 1].
    for (int n = 1; n <= round_count; ++n) {
        sf::Text& number = numbers[n - 1];
        number.setFont(font);
        number.setCharacterSize(number_size);
        number.setString(std::to_string(n));
        const sf::FloatRect box = number.getLocalBounds();
        // The ink box's middle is the origin, so draw_circle can put the number straight on the
        // circle's centre.
        number.setOrigin(std::round(box.left + box.width / 2), std::round(box.top + box.height / 2));
    }
    // The hint words are taken in the language shown now. SfmlMenuScreen builds new pictures when
    // the language changes.
    hint = hint_lines(font);
}

// `round` is 1-based and must be at most the number of circles and numbers.
void RoundMenuPictures::draw_circle(sf::RenderWindow& okno, const Wheel& wheel, int round) {
    const WheelCircle& circle = wheel.circles[round - 1];
    // The circle sits at its rotation plus the shake offset; the name below uses the same sum, so
    // both move together.
    const FieldSpot centre = circle_centre(circle.rotation + shake_offset(wheel, round));
    sf::CircleShape runda_kolo(wheel_circle_radius, 30);
    runda_kolo.setOrigin(wheel_circle_radius, wheel_circle_radius);
    runda_kolo.setPosition(centre.x, centre.y);
    runda_kolo.setFillColor(circle.unlocked ? open_fill : locked_fill);
    if (!circle.unlocked) {
        runda_kolo.setOutlineColor(locked_rim);
        runda_kolo.setOutlineThickness(locked_rim_width);
    }
    // Tested after the locked rim, so the top mark wins over it.
    if (circle.top) {
        runda_kolo.setOutlineColor(sf::Color::Red);
        runda_kolo.setOutlineThickness(top_rim);
    }
    okno.draw(runda_kolo);
    // Wheel names may be fewer than rounds. Rounds past the last name get no label, and the index
    // stays in range.
    if (static_cast<std::size_t>(round) <= wheel.names.size()) {
        const std::string& words = wheel.names[static_cast<std::size_t>(round) - 1];
        sf::Text label(from_utf8(words), font, wheel_name_size);
        label.setFillColor(sf::Color::White);
        label.setOutlineColor(sf::Color::Black);
        label.setOutlineThickness(wheel_name_outline);
        const sf::FloatRect box = label.getLocalBounds();
        const FieldSpot at = circle_name_centre(circle.rotation + shake_offset(wheel, round));
        // The ink box's middle goes on the name's spot, rounded to whole pixels.
        label.setPosition(std::round(at.x - box.left - box.width / 2), std::round(at.y - box.top - box.height / 2));
        draw_text(okno, label);
    }
    sf::Text& number = numbers[round - 1];
    // The colour is set on every draw, because the same text object serves this round in every
    // frame.
    number.setFillColor(circle.unlocked ? open_number : locked_number);
    number.setPosition(std::round(centre.x), std::round(centre.y));
    draw_text(okno, number);
}

void RoundMenuPictures::draw(sf::RenderWindow& okno, const Wheel& wheel) {
    okno.clear(sf::Color::Black);
    okno.draw(kolo);
    // Drawn after the disc, so its alpha of 200 lets the disc show through.
    okno.draw(tlo);
    // Only the circles the wheel has shown so far, from round 1 up.
    for (int n = 1; n <= wheel.shown; ++n) {
        draw_circle(okno, wheel, n);
    }
    // The title is the translated label plus the round number, re-centred each frame because its
    // width changes with the number.
    centre_runda(runda, from_utf8(shown_text(TextKey::runda) + std::to_string(wheel.round)));
    draw_text(okno, runda);
    name.setString(from_utf8(wheel.name));
    // The name is centred by its origin on round_name_place each frame, since it changes with the
    // round.
    name.setOrigin(std::round(name.getLocalBounds().left + name.getLocalBounds().width / 2), 0);
    draw_text(okno, name);
    // With no record for this round the record line is skipped entirely. With one, the text is
    // rebuilt and re-centred.
    if (const std::optional<Record> best = records.of(wheel.round)) {
        set_up_rekord(rekord, font, *best);
        draw_text(okno, rekord);
    }
    for (const sf::Text& piece : hint) {
        draw_text(okno, piece);
    }
}

}  // namespace bublarium
