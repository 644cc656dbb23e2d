// The menus on the game window: the pictures of the menu shown, its title and pointer, its tune and key sounds.
#pragma once

#include <optional>

#include <SFML/Graphics/RenderWindow.hpp>

#include "menus/menu_screen.hpp"
#include "screens/app_input.hpp"
#include "screens/menu_key_sounds.hpp"
#include "window/how_to_play_pictures.hpp"
#include "window/main_menu_pictures.hpp"
#include "window/round_menu_pictures.hpp"

namespace bublarium {

class SoundPlayer;
class WindowHost;

class SfmlMenuScreen : public MenuScreen {
public:
    // The round wheel shows the records.
    SfmlMenuScreen(sf::RenderWindow& okno, WindowHost& window, SoundPlayer& player, const RecordTable& records);

    void open_main_menu() override;
    void open_round_menu() override;
    void open_how_to_play() override;
    void draw_main_menu(int menu_wybor, bool legenda) override;
    void draw_round_menu(const Wheel& wheel) override;
    void draw_how_to_play(int page) override;

    // A tick for moving, a confirm for choosing, for the keys of a frame the menus are about to take.
    void hear(const AppInput& input, bool wheel);
    // The menus have taken the frame: an Enter in the wheel started a round when they have closed since,
    // and met a locked round when they are still open.
    void stepped(bool menus_open);
    // The shown menu's pictures again, at the scale the window shows now.
    void follow_scale();

private:
    sf::RenderWindow& okno;
    WindowHost& window;
    SoundPlayer& player;
    const RecordTable& records;
    MenuKeySounds key_sounds;
    std::optional<MainMenuPictures> main_pictures;
    std::optional<RoundMenuPictures> round_pictures;
    std::optional<HowToPlayPictures> how_to_play_pictures;
};

}  // namespace bublarium
