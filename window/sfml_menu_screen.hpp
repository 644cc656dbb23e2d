// The menus on real windows: one window at a time, with the pictures of the menu that owns it.
#pragma once

#include <optional>

#include <SFML/Graphics.hpp>

#include "menus/menu_screen.hpp"
#include "window/main_menu_pictures.hpp"
#include "window/round_menu_pictures.hpp"

namespace bublarium {

class SfmlMenuScreen : public MenuScreen {
public:
    explicit SfmlMenuScreen(const RecordTable& records) : records(records) {}

    void open_main_menu() override;
    void open_round_menu() override;
    bool poll_event(MenuEvent& event) override;
    void close_window() override;
    bool window_open() const override;
    void draw_main_menu(int menu_wybor, bool legenda) override;
    void draw_round_menu(const Wheel& wheel) override;
    void end_process(int status) override;

private:
    void open_window(const char* title);

    std::optional<MainMenuPictures> main_pictures;
    std::optional<RoundMenuPictures> round_pictures;
    const RecordTable& records;
    sf::RenderWindow okno;
};

}  // namespace bublarium
