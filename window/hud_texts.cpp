#include "window/hud_texts.hpp"

#include <cmath>

#include "game/hud.hpp"
#include "ground/state.hpp"

namespace bublarium {
namespace {

const char* const nowy_rekord_text = "Nowy rekord!";
constexpr float nowy_rekord_y = 180;

void set_up(sf::Text& text, const sf::Font& font, sf::Color colour, sf::Uint32 style, float x, float y,
            unsigned int size) {
    text.setFont(font);
    text.setFillColor(colour);
    text.setStyle(style);
    text.setPosition(x, y);
    text.setCharacterSize(size);
}

}  // namespace

HudTexts::HudTexts(const sf::Font& font) {
    set_up(punkty, font, sf::Color::Yellow, sf::Text::Bold, 40, 300, 25);
    set_up(bonusy, font, sf::Color::Red, sf::Text::Bold, 40, 280, 25);
    set_up(text, font, sf::Color::Cyan, sf::Text::Bold, 222, 285, 25);
    set_up(gameover, font, sf::Color::Red, sf::Text::Regular, 120, 140, 30);
    set_up(win, font, sf::Color::Red, sf::Text::Regular, 135, 140, 30);
    set_up(pauza, font, sf::Color::Yellow, sf::Text::Regular, 140, 140, 30);
    gameover.setString(gameover_text);
    win.setString(win_text);
    pauza.setString(pauza_text);
    set_up(nowy_rekord, font, sf::Color::Yellow, sf::Text::Bold, 0, nowy_rekord_y, 20);
    nowy_rekord.setString(nowy_rekord_text);
    // Centred under the win text.
    const float win_centre = win.getPosition().x + win.getLocalBounds().left + win.getLocalBounds().width / 2;
    nowy_rekord.setPosition(std::round(win_centre - nowy_rekord.getLocalBounds().width / 2), nowy_rekord_y);
}

void refresh_hud_texts(HudTexts& texts, const State& s) {
    if (texts.shown_score != s.hud_score) {
        texts.punkty.setString(punkty_text(s));
        texts.shown_score = s.hud_score;
    }
    if (texts.shown_bonus != s.hud_bonus) {
        texts.bonusy.setString(bonusy_text(s));
        texts.shown_bonus = s.hud_bonus;
    }
    if (texts.shown_kul_do_opadania != s.hud_kul_do_opadania) {
        texts.text.setString(boom_text(s));
        texts.shown_kul_do_opadania = s.hud_kul_do_opadania;
    }
}

}  // namespace bublarium
