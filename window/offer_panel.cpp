/*
 * Holds one line and a font, and draws the line centred on an edged panel across the field, only
 * while the line is not empty.
 */
#include "window/offer_panel.hpp"

#include <SFML/Graphics/Text.hpp>

#include "screens/data_files.hpp"
#include "screens/first_start.hpp"
#include "window/edged_panel.hpp"
#include "window/look_colour.hpp"
#include "window/scaled_drawing.hpp"

namespace bublarium {

OfferPanel::OfferPanel() { load(font_, DataFile::czcionka); }

void OfferPanel::draw(sf::RenderTarget& target) const {
    if (!shown()) return;
    draw_edged_panel(target, offer_left, offer_top, offer_width, offer_height, dark_panel);
    sf::Text text(sf::String::fromUtf8(line_.begin(), line_.end()), font_, offer_letter_size);
    text.setFillColor(sfml_colour(offer_letters));
    // Centred on the panel, the letters' middle on its middle.
    const sf::FloatRect bounds = text.getLocalBounds();
    // SFML's local bounds start at an offset from the text's origin; subtracting left and top
    // centres the visible letters themselves rather than that origin.
    text.setPosition(offer_left + (offer_width - bounds.width) / 2 - bounds.left,
                     offer_top + (offer_height - bounds.height) / 2 - bounds.top);
    draw_text(target, text);
}

}  // namespace bublarium
