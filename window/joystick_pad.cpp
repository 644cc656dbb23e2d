#include "window/joystick_pad.hpp"

#include <SFML/Window/Joystick.hpp>

namespace bublarium {
namespace {

// The buttons as the common pads number them on Linux (the Xbox layout most pads follow).
constexpr unsigned int button_a = 0;
constexpr unsigned int button_b = 1;
constexpr unsigned int button_start = 7;
// SFML gives axes from -100 to 100; the d-pad's, as SFML reports its hat, is positive up and right.
constexpr float full_axis = 100;
constexpr float hat_pressed = 50;

}  // namespace

PadState JoystickPad::read() {
    for (unsigned int pad = 0; pad < sf::Joystick::Count; ++pad) {
        if (!sf::Joystick::isConnected(pad)) continue;
        const float hat_x = sf::Joystick::getAxisPosition(pad, sf::Joystick::PovX);
        const float hat_y = sf::Joystick::getAxisPosition(pad, sf::Joystick::PovY);
        PadState state;
        state.stick_x = sf::Joystick::getAxisPosition(pad, sf::Joystick::X) / full_axis;
        state.left = hat_x < -hat_pressed;
        state.right = hat_x > hat_pressed;
        state.up = hat_y > hat_pressed;
        state.down = hat_y < -hat_pressed;
        state.a = sf::Joystick::isButtonPressed(pad, button_a);
        state.b = sf::Joystick::isButtonPressed(pad, button_b);
        state.start = sf::Joystick::isButtonPressed(pad, button_start);
        return state;
    }
    return {};
}

}  // namespace bublarium
