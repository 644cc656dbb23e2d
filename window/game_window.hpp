// The game's one window's start-up, one for the game, the frame-timing benchmark and the window tests:
// the window opened, the cannon placed for its width, the files loaded, the drawables and the host made.
#pragma once

#include <SFML/Graphics/RenderWindow.hpp>

#include "window/field_window.hpp"
#include "window/game_screen.hpp"
#include "window/window_host.hpp"

namespace bublarium {

struct State;
class SoundPlayer;
class RoundHistory;

// Every screen of the player's window shows sixty frames a second.
constexpr unsigned int window_frame_rate = 60;

// The player's window hides the mouse pointer in play; the frame timing
// measures its frames in the window as SFML opens it. Both open at the scale chosen at start.
enum class WindowUse { play, frame_timing };

class GameWindow {
public:
    // `history`, when given, is what the window shows of the rounds played: see WindowHost.
    GameWindow(State& s, WindowUse use, SoundPlayer& sounds, const RoundHistory* history = nullptr);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    bool open() const { return okno_.isOpen(); }
    WindowHost& host() { return host_; }
    sf::RenderWindow& okno() { return okno_; }
    GameScreen& screen() { return screen_; }
    const WindowLook& look() const { return look_; }

private:
    WindowLook look_;
    sf::RenderWindow okno_;
    GameScreen screen_;
    WindowHost host_;
};

}  // namespace bublarium
