/*
 * draw_over_new copies the window's present pixels into kept_ and then paints the line;
 * draw_over_kept repaints the window from that copy and paints the line again. Both share
 * draw_line's band and centred text. draw_over_kept shows only what the last draw_over_new kept.
 */
#include "window/overlay_line.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include "ground/geometry.hpp"
#include "screens/data_files.hpp"
#include "window/scaled_drawing.hpp"

namespace bublarium {
namespace {

constexpr unsigned int letter_size = 12;
constexpr float band_height = 18;
constexpr float line_top = 1;
constexpr float letters_outline = 1.5f;
// Black at 150 of 255 alpha, so the field shows through the band.
const sf::Color band{0, 0, 0, 150};

}  // namespace

OverlayLine::OverlayLine() { load(font_, DataFile::czcionka); }

void OverlayLine::draw_over_new(sf::RenderWindow& okno) {
    if (!shown()) return;
    const sf::Vector2u size = okno.getSize();
    // The texture is remade only when the window's size changes, as after a resize.
    if (kept_.getSize() != size) kept_.create(size.x, size.y);
    // Copied before the line is drawn, so the kept frame holds no band; otherwise each redraw
    // would darken the half-transparent band further.
    kept_.update(okno);
    draw_line(okno);
}

void OverlayLine::draw_over_kept(sf::RenderWindow& okno) {
    // The kept pixels are the window's own: drawn one for one, outside the field's view.
    const sf::View field_view = okno.getView();
    // The default view maps one unit to one window pixel, so the window-sized copy covers the
    // window exactly.
    okno.setView(okno.getDefaultView());
    okno.clear(sf::Color::Black);
    okno.draw(sf::Sprite(kept_));
    // Restored so that the line lands in field coordinates.
    okno.setView(field_view);
    draw_line(okno);
}

void OverlayLine::draw_line(sf::RenderTarget& target) const {
    sf::RectangleShape back({static_cast<float>(window_size), band_height});
    back.setFillColor(band);
    target.draw(back);
    sf::Text text;
    text.setFont(font_);
    text.setCharacterSize(letter_size);
    text.setFillColor(sf::Color::White);
    text.setOutlineColor(sf::Color::Black);
    text.setOutlineThickness(letters_outline);
    text.setString(sf::String::fromUtf8(line_.begin(), line_.end()));
    const sf::FloatRect bounds = text.getLocalBounds();
    // Centred across the field's width, with bounds.left removed so the visible letters are
    // centred.
    text.setPosition((static_cast<float>(window_size) - bounds.width) / 2 - bounds.left, line_top);
    draw_text(target, text);
}

}  // namespace bublarium
