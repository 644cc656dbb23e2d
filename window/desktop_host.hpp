// The desktop's host of the game's screens, and its one loop: each frame the window's input, one step
// of the screens, the frame shown.
#pragma once

#include "screens/aim_input.hpp"
#include "screens/app_host.hpp"
#include "window/joystick_pad.hpp"
#include "window/notices.hpp"
#include "window/offer_panel.hpp"
#include "window/overlay_line.hpp"
#include "window/sfml_menu_screen.hpp"

namespace bublarium {

class GameWindow;
class SoundPlayer;
class Application;

class DesktopHost final : public AppHost {
public:
    DesktopHost(GameWindow& window, SoundPlayer& sounds, const RecordTable& records);

    Host& game() override;
    const std::string& game_title() const override;
    MenuScreen& menus() override { return menus_; }
    void show_play() override;
    void play_cues(const FrameCues& cues, bool paused) override;
    void show_overlay(const std::string& line) override { overlay_.show(line); }
    // The first start's offer, on its panel over the title menu until the game leaves it.
    void offer(const std::string& line) { offer_.show(line); }

    // Steps the screens until they end the game; returns the process's exit status. `app`, when the
    // screens are the game's menus and rounds, has the menus' keys heard. What was said of the files
    // shows over the frames.
    int run(AppScreens& screens, const Application* app = nullptr);

private:
    GameWindow& window_;
    SoundPlayer& sounds_;
    SfmlMenuScreen menus_;
    Notices notices_;
    JoystickPad pad_;
    AimInput aim_{pad_};
    OverlayLine overlay_;
    OfferPanel offer_;
};

}  // namespace bublarium
