#include "window/window_host.hpp"

#include <iostream>

#include <SFML/Window/Mouse.hpp>

#include "window/ball_shapes.hpp"
#include "window/events.hpp"
#include "window/menu_windows.hpp"
#include "window/scene.hpp"
#include "window/sound_player.hpp"

namespace bublarium {

WindowHost::WindowHost(sf::RenderWindow& okno, SceneObjects& scene, HudTexts& texts, BallPainter& balls,
                       SoundPlayer& sounds)
    : okno_(okno), scene_(scene), texts_(texts), balls_(balls), sounds_(sounds) {}

FrameInput WindowHost::take_input() {
    FrameInput input;
    const sf::Vector2i position = sf::Mouse::getPosition(okno_);
    input.mouse = {position.x, position.y};
    sf::Event zdarzenie;
    while (okno_.pollEvent(zdarzenie)) {
        if (zdarzenie.type == sf::Event::KeyPressed) {
            sounds_.switch_key(zdarzenie.key.code);
        }
        input.events.push_back(translate_event(zdarzenie));
    }
    return input;
}

void WindowHost::close_window() { okno_.close(); }

bool WindowHost::window_open() const { return okno_.isOpen(); }

void WindowHost::set_title(const std::string& title) { okno_.setTitle(title); }

std::ostream& WindowHost::console() { return std::cout; }

void WindowHost::main_menu(State& state) { show_main_menu(state, sounds_); }

void WindowHost::round_menu(State& state) { show_round_menu(state, sounds_); }

void WindowHost::draw_scene(const State& state) { bublarium::draw_scene(okno_, scene_, texts_, state); }

void WindowHost::draw_ball(const BallShape& shape) { balls_.add(okno_, shape); }

void WindowHost::present() {
    // Nothing else is drawn after the balls: the whole frame's balls go out in one call here.
    balls_.flush(okno_);
    okno_.display();
}

}  // namespace bublarium
