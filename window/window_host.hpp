// The game window as the frame loop's host: its events, mouse, title, menus and drawing.
#pragma once

#include <string>

#include <SFML/Graphics/RenderWindow.hpp>

#include "game/frame_input.hpp"
#include "game/host.hpp"
#include "menus/progress_file.hpp"
#include "window/field_window.hpp"

namespace bublarium {

class GameScreen;
class SoundPlayer;
class RoundHistory;

class WindowHost final : public Host {
public:
    // `title` is the window's title as it opens, `look` what it keeps when F11 opens it again.
    // `history`, when given, has its records shown on the round wheel and its new records with the win.
    WindowHost(sf::RenderWindow& okno, GameScreen& screen, SoundPlayer& sounds, std::string title,
               const WindowLook& look, const RoundHistory* history = nullptr);

    // The input of the coming frame: the field pixel under the mouse as it is now and every event the
    // window has queued. The sound switches M and N and the full-screen switch F11 act here as well;
    // the frame still gets them as keys of no meaning.
    FrameInput take_input();
    // The game's own title, without the pack's name that the window shows after it.
    const std::string& title() const { return title_; }
    // Plays a pack's rounds instead of the built-in ones: the menus start and save them, the title names it.
    void play_pack(const RoundPack& pack, RoundsInPlay rounds);

    void close_window() override;
    bool window_open() const override;
    void set_title(const std::string& title) override;
    std::ostream& console() override;
    const RoundPack& rounds() const override { return pack_ != nullptr ? *pack_ : built_in_pack(); }

    void main_menu(State& state) override;
    void round_menu(State& state) override;

    void draw_scene(const State& state) override;
    bool shows_balls() const override { return true; }
    void draw_ball(const BallShape& shape) override;
    void present() override;

private:
    sf::RenderWindow& okno_;
    GameScreen& screen_;
    SoundPlayer& sounds_;
    std::string title_;
    WindowLook look_;
    const RoundHistory* history_;
    const RoundPack* pack_ = nullptr;
    RoundsInPlay rounds_;
    std::string title_end_;  // after every title shown: the pack's name, or nothing
};

}  // namespace bublarium
