#include "window/game_window.hpp"

#include "ground/geometry.hpp"

namespace bublarium {

namespace {

const char* const first_title = "bublarium";

}  // namespace

GameWindow::GameWindow(State& s, WindowUse use, SoundPlayer& sounds, const RoundHistory* history)
    : okno_(sf::VideoMode(window_size, window_size, 32), first_title, sf::Style::Close),
      screen_(okno_, s),
      host_(okno_, screen_, sounds, first_title, history) {
    if (use == WindowUse::play) {
        okno_.setFramerateLimit(60);
        okno_.setMouseCursorVisible(false);
    }
}

}  // namespace bublarium
