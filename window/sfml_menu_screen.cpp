#include "window/sfml_menu_screen.hpp"

#include "window/language.hpp"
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

void SfmlMenuScreen::follow_scale() {
    if (main_pictures) main_pictures.emplace(drawing_scale(okno));
    if (round_pictures) round_pictures.emplace(records, drawing_scale(okno));
}

void SfmlMenuScreen::hear(const AppInput& input, bool wheel) {
    for (const AppEvent& event : input.events) {
        if (event.type != AppEventType::KeyPressed) continue;
        switch (event.key) {
            case AppKey::Up:
            case AppKey::Down:
                if (!wheel) player.play(sounds::Sound::menu_move);
                break;
            case AppKey::Left:
            case AppKey::Right:
                if (wheel) player.play(sounds::Sound::menu_move);
                break;
            case AppKey::Escape: player.play(sounds::Sound::menu_move); break;
            case AppKey::F: player.play(sounds::Sound::menu_confirm); break;
            case AppKey::Enter:
                if (wheel) {
                    enter_in_wheel = true;
                } else {
                    player.play(sounds::Sound::menu_confirm);
                }
                break;
            default: break;
        }
    }
}

void SfmlMenuScreen::stepped(bool menus_open) {
    if (enter_in_wheel) {
        enter_in_wheel = false;
        player.play(menus_open ? sounds::Sound::menu_locked : sounds::Sound::menu_confirm);
    }
}

void SfmlMenuScreen::draw_main_menu(int menu_wybor, bool legenda) { main_pictures->draw(okno, menu_wybor, legenda); }

void SfmlMenuScreen::draw_round_menu(const Wheel& wheel) { round_pictures->draw(okno, wheel); }

}  // namespace bublarium
