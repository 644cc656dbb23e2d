// The menus on real windows: one window at a time, with the pictures of the menu that owns it.
#pragma once

#include <optional>
#include <string>

#include <SFML/Graphics.hpp>

#include "menus/menu_screen.hpp"
#include "window/main_menu_pictures.hpp"
#include "window/round_menu_pictures.hpp"

namespace bublarium {

class SoundPlayer;

class SfmlMenuScreen : public MenuScreen {
public:
    // The menus' tune plays while a menu is open, with a sound for each key that does something. The
    // round wheel shows the records.
    SfmlMenuScreen(SoundPlayer& player, const RecordTable& records);

    void open_main_menu() override;
    void open_round_menu() override;
    bool poll_event(MenuEvent& event) override;
    void close_window() override;
    bool window_open() const override;
    void draw_main_menu(int menu_wybor, bool legenda) override;
    void draw_round_menu(const Wheel& wheel) override;
    void end_process(int status) override;

    // The menus have returned to the game: an Enter in the round wheel that was not followed by
    // another look for keys started a round.
    void menus_left();

private:
    void open_window(const std::string& title);
    void key_sound(sf::Keyboard::Key key);

    SoundPlayer& player;
    const RecordTable& records;
    // Whether Enter in the wheel starts a round shows only in what the menu does next: it either
    // looks for the next key (the round is locked) or returns to the game.
    bool enter_in_wheel = false;

    std::optional<MainMenuPictures> main_pictures;
    std::optional<RoundMenuPictures> round_pictures;
    sf::RenderWindow okno;
    // Kept for F11, which opens the window again.
    sf::String window_title;
};

}  // namespace bublarium
