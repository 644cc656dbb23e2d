#include "window/game_window.hpp"

#include "ground/geometry.hpp"

namespace bublarium {

GameWindow::GameWindow(State& s, WindowUse use, SoundPlayer& sounds)
    : okno_(sf::VideoMode(window_size, window_size, 32), "bublarium", sf::Style::Close),
      screen_(okno_, s),
      host_(okno_, screen_, sounds) {
    if (use == WindowUse::play) {
        okno_.setFramerateLimit(60);
        okno_.setMouseCursorVisible(false);
    }
}

}  // namespace bublarium
