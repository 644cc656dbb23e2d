#include "window/sfml_menu_screen.hpp"

#include "screens/language.hpp"
#include "window/field_window.hpp"
#include "window/scaled_drawing.hpp"
#include "window/sound_player.hpp"
#include "window/window_host.hpp"

namespace bublarium {

SfmlMenuScreen::SfmlMenuScreen(sf::RenderWindow& okno, WindowHost& window, SoundPlayer& player,
                               const RecordTable& records)
    : okno(okno), window(window), player(player), records(records) {}

void SfmlMenuScreen::open_main_menu() {
    round_pictures.reset();
    main_pictures.emplace(drawing_scale(okno));
    window.show_menu(shown_text(TextKey::main_menu_title));
    player.play_tune(Tune::menus);
}

void SfmlMenuScreen::open_round_menu() {
    main_pictures.reset();
    round_pictures.emplace(records, drawing_scale(okno));
    window.show_menu(shown_text(TextKey::round_menu_title));
    player.play_tune(Tune::menus);
}

void SfmlMenuScreen::open_settings() {
    main_pictures.reset();
    round_pictures.reset();
    window.show_menu(shown_text(TextKey::settings_label));
}

void SfmlMenuScreen::follow_scale() {
    if (main_pictures) main_pictures.emplace(drawing_scale(okno));
    if (round_pictures) round_pictures.emplace(records, drawing_scale(okno));
}

void SfmlMenuScreen::hear(const AppInput& input, bool wheel) {
    for (const sounds::Sound sound : key_sounds.hear(input, wheel)) player.play(sound);
}

void SfmlMenuScreen::stepped(bool menus_open) {
    if (const std::optional<sounds::Sound> sound = key_sounds.stepped(menus_open)) player.play(*sound);
}

void SfmlMenuScreen::draw_main_menu(int menu_wybor, bool legenda) {
    main_pictures->draw(okno, menu_wybor, legenda);
    if (!legenda) settings_drawing.draw_settings_label(okno);
}

void SfmlMenuScreen::draw_reset_question(bool tak) { settings_drawing.draw_reset_question(okno, tak); }

void SfmlMenuScreen::draw_settings(const Settings& settings, int ustawienia_wybor) {
    settings_drawing.draw_settings(okno, settings, ustawienia_wybor);
}

Settings SfmlMenuScreen::settings() const { return window.settings(); }

SettingsChoices SfmlMenuScreen::settings_choices() const { return {largest_desktop_scale(), catalogue_codes()}; }

void SfmlMenuScreen::change_settings(const Settings& settings) {
    window.change_settings(settings);
    if (window.rescaled()) follow_scale();
}

void SfmlMenuScreen::draw_round_menu(const Wheel& wheel) { round_pictures->draw(okno, wheel); }

}  // namespace bublarium
