#include "window/events.hpp"

namespace bublarium {
namespace {

Key translate_key(sf::Keyboard::Key code) {
    switch (code) {
        case sf::Keyboard::Escape: return Key::Escape;
        case sf::Keyboard::P: return Key::P;
        case sf::Keyboard::Enter: return Key::Enter;
        case sf::Keyboard::Space: return Key::Space;
        case sf::Keyboard::D: return Key::D;
        default: return Key::Other;
    }
}

}  // namespace

Event translate_event(const sf::Event& zdarzenie) {
    Event event;
    switch (zdarzenie.type) {
        case sf::Event::Closed: event.type = EventType::Closed; break;
        case sf::Event::MouseMoved: event.type = EventType::MouseMoved; break;
        case sf::Event::MouseButtonPressed: event.type = EventType::MouseButtonPressed; break;
        case sf::Event::KeyPressed:
            event.type = EventType::KeyPressed;
            event.key = translate_key(zdarzenie.key.code);
            break;
        default: event.type = EventType::Other; break;
    }
    return event;
}

}  // namespace bublarium
