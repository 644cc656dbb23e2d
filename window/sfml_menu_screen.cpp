/*
 * Connects the menus to the SFML window. It keeps one optional pictures object per picture menu,
 * made when that menu opens and made again when the scale or the language it was made for differs.
 * It forwards drawing, settings and key sounds to their owners. The draw methods for these menus
 * dereference the optionals, so each such menu must have been opened before it is drawn.
 */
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

// Loading and reducing a menu's pictures takes a good part of a second, so each menu keeps them for
// as long as the scale and the language they were made for stay.
SfmlMenuScreen::MadeFor SfmlMenuScreen::made_for_now() const { return {drawing_scale(okno), shown_language()}; }

void SfmlMenuScreen::make_main_pictures() {
    // emplace destroys the old pictures before building the new ones for the current scale.
    if (main_pictures && main_made_for == made_for_now()) return;
    main_made_for = made_for_now();
    main_pictures.emplace(main_made_for.scale);
}

void SfmlMenuScreen::make_round_pictures() {
    if (round_pictures && round_made_for == made_for_now()) return;
    round_made_for = made_for_now();
    // The round pictures keep a reference to `records`, so they show records saved after they were
    // made.
    round_pictures.emplace(records, round_made_for.scale);
}

void SfmlMenuScreen::make_how_to_play_pictures() {
    if (how_to_play_pictures && how_to_play_made_for == made_for_now()) return;
    how_to_play_made_for = made_for_now();
    how_to_play_pictures.emplace(how_to_play_made_for.scale);
}

void SfmlMenuScreen::open_main_menu() {
    make_main_pictures();
    window.show_menu(shown_text(TextKey::main_menu_title));
    player.play_tune(Tune::menus);
}

void SfmlMenuScreen::open_round_menu() {
    make_round_pictures();
    window.show_menu(shown_text(TextKey::round_menu_title));
    player.play_tune(Tune::menus);
}

// The settings screen needs no pictures of its own and plays no tune; its texts come from
// settings_drawing.
void SfmlMenuScreen::open_settings() { window.show_menu(shown_text(TextKey::settings_label)); }

void SfmlMenuScreen::open_how_to_play() {
    make_how_to_play_pictures();
    window.show_menu(shown_text(TextKey::how_to_play));
    player.play_tune(Tune::menus);
}

void SfmlMenuScreen::follow_scale() {
    // Only menus already made are remade; the others wait until they are opened.
    if (main_pictures) make_main_pictures();
    if (round_pictures) make_round_pictures();
    if (how_to_play_pictures) make_how_to_play_pictures();
}

void SfmlMenuScreen::hear(const AppInput& input, bool wheel) {
    // Plays each sound key_sounds returns, in order.
    for (const sounds::Sound sound : key_sounds.hear(input, wheel)) player.play(sound);
}

void SfmlMenuScreen::stepped(bool menus_open) {
    if (const std::optional<sounds::Sound> sound = key_sounds.stepped(menus_open)) player.play(*sound);
}

void SfmlMenuScreen::draw_main_menu(int menu_wybor, bool legenda) {
    main_pictures->draw(okno, menu_wybor, legenda);
    // The settings label is drawn over the main menu only while the legend is hidden.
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
    // Pictures follow a new scale right away. A language change is caught by made_for_now the next
    // time a menu opens.
    if (window.rescaled()) follow_scale();
}

void SfmlMenuScreen::draw_round_menu(const Wheel& wheel) { round_pictures->draw(okno, wheel); }

void SfmlMenuScreen::draw_how_to_play(int page) { how_to_play_pictures->draw(okno, page); }

}  // namespace bublarium
