// The texts the menus draw over or instead of their pictures: the settings screen, the reset question over
// the title menu and the title menu's settings label. Lettered with the game's font in the shown language.
#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>

#include "menus/settings.hpp"

namespace bublarium {

class SettingsDrawing {
public:
    SettingsDrawing();

    void draw_settings(sf::RenderTarget& target, const Settings& settings, int ustawienia_wybor) const;
    void draw_reset_question(sf::RenderTarget& target, bool tak) const;
    void draw_settings_label(sf::RenderTarget& target) const;

private:
    sf::Font font_;
};

}  // namespace bublarium
