#include "window/game_window.hpp"

namespace bublarium {

namespace {

const char* const first_title = "bublarium";

WindowLook look_of(WindowUse use) { return use == WindowUse::play ? WindowLook{window_frame_rate, false} : WindowLook{}; }

// The window opens before the screen loads its pictures into it.
sf::RenderWindow& opened(sf::RenderWindow& okno, const WindowLook& look) {
    open_field_window(okno, first_title, look);
    return okno;
}

}  // namespace

GameWindow::GameWindow(State& s, WindowUse use, SoundPlayer& sounds, const RoundHistory* history)
    : look_(look_of(use)),
      screen_(opened(okno_, look_), s),
      host_(okno_, screen_, sounds, first_title, look_, history) {}

}  // namespace bublarium
