#include "window/sfml_menu_screen.hpp"

#include <cstdlib>

#include "ground/geometry.hpp"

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

MenuEvent menu_event(const sf::Event& zdarzenie) {
    switch (zdarzenie.type) {
        case sf::Event::Closed: return {MenuEventType::Closed, MenuKey::Other};
        case sf::Event::KeyPressed: return {MenuEventType::KeyPressed, menu_key(zdarzenie.key.code)};
        default: return {};
    }
}

}  // namespace

void SfmlMenuScreen::open_main_menu() {
    round_pictures.reset();
    main_pictures.emplace();
    open_window("Menu Glowne           Autor: Zentrovik");
}

void SfmlMenuScreen::open_round_menu() {
    main_pictures.reset();
    round_pictures.emplace(records);
    open_window("Menu                         Autor: Zentrovik");
}

void SfmlMenuScreen::open_window(const char* title) {
    okno.create(sf::VideoMode(window_size, window_size, 32), title, sf::Style::Close);
    okno.setFramerateLimit(60);
    okno.setMouseCursorVisible(false);
}

bool SfmlMenuScreen::poll_event(MenuEvent& event) {
    sf::Event zdarzenie;
    if (!okno.isOpen() || !okno.pollEvent(zdarzenie)) {
        return false;
    }
    event = menu_event(zdarzenie);
    return true;
}

void SfmlMenuScreen::close_window() { okno.close(); }

bool SfmlMenuScreen::window_open() const { return okno.isOpen(); }

void SfmlMenuScreen::draw_main_menu(int menu_wybor, bool legenda) { main_pictures->draw(okno, menu_wybor, legenda); }

void SfmlMenuScreen::draw_round_menu(const Wheel& wheel) { round_pictures->draw(okno, wheel); }

void SfmlMenuScreen::end_process(int status) { std::exit(status); }

}  // namespace bublarium
