// The texts of the game window with their fixed settings.
#pragma once

#include <optional>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

namespace bublarium {

struct State;

struct HudTexts {
    explicit HudTexts(const sf::Font& font);

    sf::Text punkty;
    sf::Text bonusy;
    sf::Text text;
    sf::Text gameover;
    sf::Text win;
    sf::Text pauza;
    // Under the pause: how to end it.
    sf::Text wznow;
    // The line under a round-end message once a click leads on.
    sf::Text dalej;
    // Over the win text when the win sets a record.
    sf::Text nowy_rekord;

    // The numbers the texts show now; the strings are rebuilt only when these change.
    std::optional<int> shown_score;
    std::optional<int> shown_bonus;
    std::optional<int> shown_kul_do_opadania;
};

// Brings the number texts up to the HUD numbers of the latest running frame.
void refresh_hud_texts(HudTexts& texts, const State& s);

}  // namespace bublarium
