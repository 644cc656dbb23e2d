#include "window/sfml_menu_screen.hpp"

#include <cstdlib>

#include "window/field_window.hpp"
#include "window/language.hpp"
#include "window/scaled_drawing.hpp"
#include "window/sound_player.hpp"

namespace bublarium {
namespace {

MenuKey menu_key(sf::Keyboard::Key key) {
    switch (key) {
        case sf::Keyboard::F: return MenuKey::F;
        case sf::Keyboard::Escape: return MenuKey::Escape;
        case sf::Keyboard::Enter: return MenuKey::Enter;
        case sf::Keyboard::Up: return MenuKey::Up;
        case sf::Keyboard::Down: return MenuKey::Down;
        case sf::Keyboard::Left: return MenuKey::Left;
        case sf::Keyboard::Right: return MenuKey::Right;
        default: return MenuKey::Other;
    }
}

// The menus show sixty frames a second, and take the mouse as well as the keys, so its pointer shows.
constexpr unsigned int menu_frame_rate = 60;
const WindowLook menu_look{menu_frame_rate, true};

// The whole pixel of the 350×350 field under a pixel of the window.
FieldPoint field_point(const sf::RenderWindow& okno, int x, int y) {
    const sf::Vector2i at = field_pixel_at(okno, {x, y});
    return {at.x, at.y};
}

MenuEvent menu_event(const sf::RenderWindow& okno, const sf::Event& zdarzenie) {
    switch (zdarzenie.type) {
        case sf::Event::Closed: return {MenuEventType::Closed, MenuKey::Other, {}};
        case sf::Event::KeyPressed: return {MenuEventType::KeyPressed, menu_key(zdarzenie.key.code), {}};
        case sf::Event::MouseMoved:
            return {MenuEventType::MouseMoved, MenuKey::Other,
                    field_point(okno, zdarzenie.mouseMove.x, zdarzenie.mouseMove.y)};
        case sf::Event::MouseButtonPressed:
            if (zdarzenie.mouseButton.button != sf::Mouse::Left) return {};
            return {MenuEventType::Clicked, MenuKey::Other,
                    field_point(okno, zdarzenie.mouseButton.x, zdarzenie.mouseButton.y)};
        default: return {};
    }
}

}  // namespace

SfmlMenuScreen::SfmlMenuScreen(SoundPlayer& player, const RecordTable& records) : player(player), records(records) {}

void SfmlMenuScreen::open_main_menu() {
    round_pictures.reset();
    main_pictures.emplace(opening_scale());
    open_window(shown_text(TextKey::main_menu_title));
    player.play_tune(Tune::menus);
}

void SfmlMenuScreen::open_round_menu() {
    main_pictures.reset();
    round_pictures.emplace(records, opening_scale());
    open_window(shown_text(TextKey::round_menu_title));
    player.play_tune(Tune::menus);
}

void SfmlMenuScreen::open_window(const std::string& title) {
    window_title = sf::String::fromUtf8(title.begin(), title.end());
    open_field_window(okno, window_title, menu_look);
}

bool SfmlMenuScreen::poll_event(MenuEvent& event) {
    if (enter_in_wheel) {
        enter_in_wheel = false;
        player.play(sounds::Sound::menu_locked);
    }
    sf::Event zdarzenie;
    if (!okno.isOpen() || !okno.pollEvent(zdarzenie)) {
        return false;
    }
    if (zdarzenie.type == sf::Event::KeyPressed) {
        player.switch_key(zdarzenie.key.code);
        key_sound(zdarzenie.key.code);
    }
    // The open menu's pictures again, at the scale the window shows now.
    if (follow_window_event(okno, zdarzenie, window_title, menu_look)) {
        if (main_pictures) main_pictures.emplace(drawing_scale(okno));
        if (round_pictures) round_pictures.emplace(records, drawing_scale(okno));
    }
    event = menu_event(okno, zdarzenie);
    return true;
}

// A tick for moving, a confirm for choosing; Enter in the wheel waits for what the menu makes of it.
void SfmlMenuScreen::key_sound(sf::Keyboard::Key key) {
    const bool wheel = round_pictures.has_value();
    switch (key) {
        case sf::Keyboard::Up:
        case sf::Keyboard::Down:
            if (!wheel) player.play(sounds::Sound::menu_move);
            break;
        case sf::Keyboard::Left:
        case sf::Keyboard::Right:
            if (wheel) player.play(sounds::Sound::menu_move);
            break;
        case sf::Keyboard::Escape: player.play(sounds::Sound::menu_move); break;
        case sf::Keyboard::F: player.play(sounds::Sound::menu_confirm); break;
        case sf::Keyboard::Enter:
            if (wheel) {
                enter_in_wheel = true;
            } else {
                player.play(sounds::Sound::menu_confirm);
            }
            break;
        default: break;
    }
}

void SfmlMenuScreen::menus_left() {
    if (enter_in_wheel) {
        enter_in_wheel = false;
        player.play(sounds::Sound::menu_confirm);
    }
}

void SfmlMenuScreen::close_window() { okno.close(); }

bool SfmlMenuScreen::window_open() const { return okno.isOpen(); }

void SfmlMenuScreen::draw_main_menu(int menu_wybor, bool legenda) { main_pictures->draw(okno, menu_wybor, legenda); }

void SfmlMenuScreen::draw_round_menu(const Wheel& wheel) { round_pictures->draw(okno, wheel); }

void SfmlMenuScreen::end_process(int status) {
    player.close();
    std::exit(status);
}

}  // namespace bublarium
