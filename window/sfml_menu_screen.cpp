#include "window/sfml_menu_screen.hpp"

#include "screens/language.hpp"
#include "window/scaled_drawing.hpp"
#include "window/sound_player.hpp"
#include "window/window_host.hpp"

namespace bublarium {

SfmlMenuScreen::SfmlMenuScreen(sf::RenderWindow& okno, WindowHost& window, SoundPlayer& player,
                               const RecordTable& records)
    : okno(okno), window(window), player(player), records(records) {}

void SfmlMenuScreen::open_main_menu() {
    round_pictures.reset();
    how_to_play_pictures.reset();
    main_pictures.emplace(drawing_scale(okno));
    window.show_menu(shown_text(TextKey::main_menu_title));
    player.play_tune(Tune::menus);
}

void SfmlMenuScreen::open_round_menu() {
    main_pictures.reset();
    how_to_play_pictures.reset();
    round_pictures.emplace(records, drawing_scale(okno));
    window.show_menu(shown_text(TextKey::round_menu_title));
    player.play_tune(Tune::menus);
}

// The pages cover the whole field; the title menu's pictures load again when it shows.
void SfmlMenuScreen::open_how_to_play() {
    round_pictures.reset();
    main_pictures.reset();
    how_to_play_pictures.emplace(drawing_scale(okno));
    window.show_menu(shown_text(TextKey::how_to_play));
    player.play_tune(Tune::menus);
}

void SfmlMenuScreen::follow_scale() {
    if (main_pictures) main_pictures.emplace(drawing_scale(okno));
    if (round_pictures) round_pictures.emplace(records, drawing_scale(okno));
    if (how_to_play_pictures) how_to_play_pictures.emplace(drawing_scale(okno));
}

void SfmlMenuScreen::hear(const AppInput& input, bool wheel) {
    for (const sounds::Sound sound : key_sounds.hear(input, wheel)) player.play(sound);
}

void SfmlMenuScreen::stepped(bool menus_open) {
    if (const std::optional<sounds::Sound> sound = key_sounds.stepped(menus_open)) player.play(*sound);
}

void SfmlMenuScreen::draw_main_menu(int menu_wybor, bool legenda) { main_pictures->draw(okno, menu_wybor, legenda); }

void SfmlMenuScreen::draw_round_menu(const Wheel& wheel) { round_pictures->draw(okno, wheel); }

void SfmlMenuScreen::draw_how_to_play(int page) { how_to_play_pictures->draw(okno, page); }

}  // namespace bublarium
