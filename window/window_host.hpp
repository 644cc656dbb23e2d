// The game window as the host of every screen: its events, mouse, title and pointer, and the round's drawing.
#pragma once

#include <optional>
#include <string>

#include <SFML/Graphics/RenderWindow.hpp>

#include "game/host.hpp"
#include "ground/texts.hpp"
#include "menus/progress_file.hpp"
#include "screens/run_settings.hpp"
#include "screens/app_input.hpp"
#include "window/field_window.hpp"

namespace bublarium {

class GameScreen;
class SoundPlayer;
class RoundHistory;

class WindowHost final : public Host {
public:
    // `title` is the window's title as it opens, `look` what it keeps when F11 opens it again.
    // `history`, when given, has its new records shown with the win.
    WindowHost(sf::RenderWindow& okno, GameScreen& screen, SoundPlayer& sounds, std::string title,
               const WindowLook& look, const RoundHistory* history = nullptr);

    // The input of the coming frame: the field pixel under the mouse as it is now and every event the
    // window has queued. The sound switches M and N and the full-screen switch F11 act here as well, on
    // the settings when the window keeps them; the screens still get them as keys of no meaning.
    AppInput take_input();
    // The run's settings, which M, N and F11 change from now on.
    void keep_settings(RunSettings& settings) { settings_ = &settings; }
    const Settings& settings() const { return settings_->shown(); }
    // A change of the settings, kept and in effect at once: the sounds, full screen and the scale.
    void change_settings(const Settings& now);
    // The sign a switch of the sound asked for since the last call, or nothing.
    std::optional<TextKey> take_sign();
    // Whether the last input changed the scale at which the window shows the field (F11, a new size).
    bool rescaled() const { return rescaled_; }
    // Shows the frame drawn.
    void display() { okno_.display(); }
    // The game's own title, without the pack's name that the window shows after it.
    const std::string& title() const { return title_; }
    // Plays a pack's rounds instead of the built-in ones: the title names it.
    void play_pack(const RoundPack& pack);
    // A replay plays no round on: its round's end asks for no click, the viewer's line says how it closes.
    void show_replay() { replay_ = true; }
    // A menu is shown: its title (with the pack's name), the pointer. Back in play: the round's title, no pointer.
    void show_menu(const std::string& title);
    void show_play();

    void close_window() override;
    bool window_open() const override;
    void set_title(const std::string& title) override;
    std::ostream& console() override;
    const RoundPack& rounds() const override { return pack_ != nullptr ? *pack_ : built_in_pack(); }

    void draw_scene(const State& state) override;
    bool shows_balls() const override { return true; }
    void draw_ball(const BallShape& shape) override;
    void present() override;

private:
    void show(const std::string& title);

    sf::RenderWindow& okno_;
    GameScreen& screen_;
    SoundPlayer& sounds_;
    std::string title_;
    sf::String shown_;  // the title on the window now, kept for F11, which opens the window again
    WindowLook look_;
    const RoundHistory* history_;
    const RoundPack* pack_ = nullptr;
    std::string title_end_;  // after every title shown, of play and of the menus: the pack's name, or nothing
    RunSettings* settings_ = nullptr;
    std::optional<TextKey> sign_;
    bool rescaled_ = false;
    bool in_menu_ = false;
    bool replay_ = false;
};

}  // namespace bublarium
