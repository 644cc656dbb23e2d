/*
 * Draws the settings screen, the reset question and the title menu's settings label. Each text is
 * made fresh from the kept font and a look colour, and placed by its ink box rather than its
 * origin. Every text goes through draw_text, so its letters are rasterised at the target's scale.
 * Only draw_settings clears the target; the question and the label are drawn over what is already
 * there.
 */
#include "window/settings_drawing.hpp"

#include <string>

#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Text.hpp>

#include "ground/geometry.hpp"
#include "menus/menu_pointer.hpp"
#include "menus/reset_question.hpp"
#include "menus/settings_menu.hpp"
#include "screens/data_files.hpp"
#include "screens/language.hpp"
#include "screens/settings_look.hpp"
#include "screens/settings_texts.hpp"
#include "window/edged_panel.hpp"
#include "window/look_colour.hpp"
#include "window/scaled_drawing.hpp"

namespace bublarium {
namespace {

// `size` is a whole character size in field pixels, cast for SFML; the look colour is turned into
// an SFML colour.
sf::Text lettered(const sf::Font& font, const std::string& words, int size, LookColour colour) {
    sf::Text text(sf::String::fromUtf8(words.begin(), words.end()), font, static_cast<unsigned int>(size));
    text.setFillColor(sfml_colour(colour));
    return text;
}

// Centred on x, with its letters' middle on y.
void draw_centred(sf::RenderTarget& target, sf::Text text, float x, float y) {
    const sf::FloatRect bounds = text.getLocalBounds();
    // Subtracting the bounds' left and top matters because a text's local box does not start at 0.
    // For example, a box at left 1, top 4, 40 by 10, centred on (100, 50), is placed at (79, 41),
    // so the ink spans 80..120 and 45..55.
    text.setPosition(x - bounds.left - bounds.width / 2, y - bounds.top - bounds.height / 2);
    draw_text(target, text);
}

// The text on the row whose middle is y, starting at x (`from_left`) or centred on it; across, its ink
// as rasterised at the target's scale, so that the names of the rows begin on one edge at every scale.
void draw_on_row(sf::RenderTarget& target, sf::Text text, float x, float y, bool from_left) {
    // The height comes from the character size alone, not from the ink, so rows with and without
    // tall or low letters share one line.
    text.setPosition(0, y - static_cast<float>(text.getCharacterSize()) * letters_middle_share);
    // The ink is measured on the text as draw_text will enlarge it. Its global box is shrunk back,
    // so it is in field pixels.
    const sf::FloatRect ink = text_at_scale(text, drawing_scale(target)).getGlobalBounds();
    // Moves either the ink's left edge or the ink's middle onto x.
    text.move(from_left ? x - ink.left : x - ink.left - ink.width / 2, 0);
    draw_text(target, text);
}

void draw_box(sf::RenderTarget& target, float centre_x, float centre_y, float half_width, float half_height,
              LookColour fill) {
    // The box is given by its centre and half sizes.
    sf::RectangleShape box({2 * half_width, 2 * half_height});
    box.setPosition(centre_x - half_width, centre_y - half_height);
    box.setFillColor(sfml_colour(fill));
    target.draw(box);
}

}  // namespace

SettingsDrawing::SettingsDrawing() { load(font_, DataFile::czcionka); }

void SettingsDrawing::draw_settings(sf::RenderTarget& target, const Settings& settings, int ustawienia_wybor) const {
    target.clear(sfml_colour(settings_background));
    draw_centred(target, lettered(font_, shown_text(TextKey::settings_label), settings_title_size, settings_letters),
                 window_size / 2.0f, settings_title_y);
    // The highlight is drawn before the row's texts, so they lie over it. A choice outside
    // 0..settings_row_count-1 highlights no row.
    for (int row = 0; row < settings_row_count; ++row) {
        // For example, row 2 lies two spacings below the first row's middle.
        const float y = static_cast<float>(settings_first_row_y + row * settings_row_spacing);
        if (row == ustawienia_wybor) {
            draw_box(target, (settings_row_left + settings_row_right) / 2.0f, y,
                     (settings_row_right - settings_row_left) / 2.0f, settings_row_half_height, chosen_row);
        }
        const SettingsRow shown = static_cast<SettingsRow>(row);
        draw_on_row(target, lettered(font_, shown_text(row_name(shown)), settings_row_size, settings_letters),
                    settings_name_x, y, true);
        // The value sits between arrows, with two spaces on each side.
        const std::string value = "<  " + value_text(settings, shown) + "  >";
        draw_on_row(target, lettered(font_, value, settings_row_size, settings_letters), settings_value_centre_x, y,
                    false);
    }
    draw_centred(target, lettered(font_, shown_text(TextKey::language_next_start), settings_note_size, quiet_letters),
                 window_size / 2.0f, settings_note_y);
    draw_centred(target, lettered(font_, shown_text(TextKey::legend_back), settings_row_size, quiet_letters),
                 window_size / 2.0f, settings_back_y);
}

void SettingsDrawing::draw_reset_question(sf::RenderTarget& target, bool tak) const {
    draw_edged_panel(target, question_left, question_top, question_width, question_height, question_panel);
    const float centre_x = question_left + question_width / 2.0f;
    draw_centred(target, lettered(font_, shown_text(TextKey::reset_question), settings_row_size, settings_letters),
                 centre_x, question_line_y);
    draw_centred(target, lettered(font_, shown_text(TextKey::reset_copy_note), settings_note_size, quiet_letters),
                 centre_x, question_note_y);
    // Yes is drawn first, then no. Only the answer equal to `tak` gets the chosen colour; the
    // other box is filled with the background colour.
    for (const bool answer : {true, false}) {
        const float x = answer ? answer_yes_centre_x : answer_no_centre_x;
        draw_box(target, x, answer_centre_y, answer_half_width, answer_half_height,
                 answer == tak ? chosen_row : settings_background);
        draw_centred(target,
                     lettered(font_, shown_text(answer ? TextKey::answer_yes : TextKey::answer_no), settings_row_size,
                              settings_letters),
                     x, answer_centre_y);
    }
}

void SettingsDrawing::draw_settings_label(sf::RenderTarget& target) const {
    // The label box is given by its edges and turned into the centre and half sizes draw_box
    // takes.
    const float half_width = (settings_label_right - settings_label_left) / 2.0f;
    const float half_height = (settings_label_bottom - settings_label_top) / 2.0f;
    const float x = settings_label_left + half_width;
    const float y = settings_label_top + half_height;
    draw_box(target, x, y, half_width, half_height, dark_panel);
    draw_centred(target, lettered(font_, shown_text(TextKey::settings_label), settings_row_size, settings_letters), x,
                 y);
}

}  // namespace bublarium
