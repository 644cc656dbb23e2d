// The menus on the game window: the pictures of the menu shown, its title and pointer, its tune and key
// sounds, and the run's settings that the settings menu changes.
#pragma once

#include <optional>

#include <SFML/Graphics/RenderWindow.hpp>

#include "ground/texts.hpp"
#include "menus/menu_screen.hpp"
#include "screens/app_input.hpp"
#include "screens/menu_key_sounds.hpp"
#include "window/how_to_play_pictures.hpp"
#include "window/main_menu_pictures.hpp"
#include "window/round_menu_pictures.hpp"
#include "window/settings_drawing.hpp"

namespace bublarium {

class SoundPlayer;
class WindowHost;

class SfmlMenuScreen : public MenuScreen {
public:
    // The round wheel shows the records.
    SfmlMenuScreen(sf::RenderWindow& okno, WindowHost& window, SoundPlayer& player, const RecordTable& records);

    void open_main_menu() override;
    void open_round_menu() override;
    void open_settings() override;
    void open_how_to_play() override;
    void draw_main_menu(int menu_wybor, bool legenda) override;
    void draw_round_menu(const Wheel& wheel) override;
    void draw_reset_question(bool tak) override;
    void draw_settings(const Settings& settings, int ustawienia_wybor) override;
    void draw_how_to_play(int page) override;
    Settings settings() const override;
    SettingsChoices settings_choices() const override;
    void change_settings(const Settings& settings) override;

    // A tick for moving, a confirm for choosing, for the keys of a frame the menus are about to take.
    void hear(const AppInput& input, bool wheel);
    // The menus have taken the frame: an Enter in the wheel started a round when they have closed since,
    // and met a locked round when they are still open.
    void stepped(bool menus_open);
    // The shown menu's pictures again, at the scale the window shows now.
    void follow_scale();

private:
    struct MadeFor {
        int scale = 0;
        Language language;
        bool operator==(const MadeFor& other) const { return scale == other.scale && language == other.language; }
    };
    MadeFor made_for_now() const;
    void make_main_pictures();
    void make_round_pictures();
    void make_how_to_play_pictures();

    sf::RenderWindow& okno;
    WindowHost& window;
    SoundPlayer& player;
    const RecordTable& records;
    MenuKeySounds key_sounds;
    std::optional<MainMenuPictures> main_pictures;
    std::optional<RoundMenuPictures> round_pictures;
    std::optional<HowToPlayPictures> how_to_play_pictures;
    MadeFor main_made_for;
    MadeFor round_made_for;
    MadeFor how_to_play_made_for;
    SettingsDrawing settings_drawing;
};

}  // namespace bublarium
