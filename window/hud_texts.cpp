/*
 * Sets up the HUD's number texts and the board messages once, from the shared layout and the shown
 * language. Later calls refresh only those number texts whose state value has changed since they
 * were last set. Message strings are set and centred only in the constructor.
 */
#include "window/hud_texts.hpp"

#include <string>
#include <utility>

#include "game/hud.hpp"
#include "ground/state.hpp"
#include "screens/language.hpp"
#include "window/hud_layout.hpp"

namespace bublarium {
namespace {

// The messages drawn over the board take a thicker outline than the HUD's.
constexpr float message_outline = 2.5f;

// Each message its own colour: the pause neutral, a win green, a loss red.
const sf::Color win_colour(90, 235, 90);

sf::String utf8(const std::string& text) { return sf::String::fromUtf8(text.begin(), text.end()); }

// The origin's x goes to the middle of the text's bounds, so the position set earlier becomes its
// centre across while y stays at the top. It must follow setString, because the bounds depend on
// the string.
void centre_across(sf::Text& text) {
    const sf::FloatRect box = text.getLocalBounds();
    text.setOrigin(box.left + box.width / 2, 0);
}

void set_up(sf::Text& text, const sf::Font& font, sf::Color colour, sf::Uint32 style, float x, float y,
            unsigned int size, float outline) {
    text.setFont(font);
    text.setFillColor(colour);
    text.setStyle(style);
    text.setPosition(x, y);
    text.setCharacterSize(size);
    text.setOutlineColor(outline_colour);
    text.setOutlineThickness(outline);
}

void set_up(sf::Text& text, const sf::Font& font, sf::Color colour, sf::Uint32 style, const TextPlace& place) {
    // Every message shares the thicker message outline; only HUD texts take their outline from
    // their look.
    set_up(text, font, colour, style, place.x, place.y, place.size, message_outline);
}

void set_up(sf::Text& text, const sf::Font& font, const HudTextLook& look) {
    set_up(text, font, look.colour, look.bold ? sf::Text::Bold : sf::Text::Regular, look.x, look.y, look.size,
           look.outline);
    // Line spacing is set only for HUD texts, where the score's second line uses it.
    text.setLineSpacing(look.line_spacing);
}

}  // namespace

HudTexts::HudTexts(const sf::Font& font) {
    set_up(punkty, font, punkty_look);
    set_up(bonusy, font, bonusy_look);
    set_up(text, font, boom_look);
    set_up(gameover, font, sf::Color::Red, sf::Text::Regular, gameover_place);
    set_up(win, font, win_colour, sf::Text::Regular, win_place);
    set_up(pauza, font, sf::Color::Yellow, sf::Text::Regular, pauza_place);
    set_up(wznow, font, sf::Color::White, sf::Text::Regular, wznow_place);
    set_up(dalej, font, sf::Color::White, sf::Text::Regular, dalej_place);
    set_up(nowy_rekord, font, sf::Color::Yellow, sf::Text::Bold, nowy_rekord_place);
    // Pairs each message with its text key, so that one loop sets and centres them all.
    const std::pair<sf::Text*, TextKey> messages[] = {{&gameover, TextKey::koniec_gry},
                                                      {&win, TextKey::wygrana},
                                                      {&pauza, TextKey::pauza},
                                                      {&wznow, TextKey::pause_hint},
                                                      {&dalej, TextKey::dalej},
                                                      {&nowy_rekord, TextKey::nowy_rekord}};
    for (const auto& [message, key] : messages) {
        message->setString(utf8(shown_text(key)));
        centre_across(*message);
    }
}

void refresh_hud_texts(HudTexts& texts, const State& s) {
    // Each string is rebuilt only when its tracked value differs from the one last shown, so
    // frames with unchanged values skip the formatting.
    if (texts.shown_score != s.hud_score) {
        texts.punkty.setString(punkty_text(s, shown_language()));
        texts.shown_score = s.hud_score;
    }
    if (texts.shown_bonus != s.hud_bonus) {
        texts.bonusy.setString(bonusy_text(s, shown_language()));
        texts.shown_bonus = s.hud_bonus;
    }
    if (texts.shown_kul_do_opadania != s.hud_kul_do_opadania) {
        texts.text.setString(boom_text(s, shown_language()));
        texts.shown_kul_do_opadania = s.hud_kul_do_opadania;
    }
}

}  // namespace bublarium
