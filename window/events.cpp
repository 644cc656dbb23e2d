/*
 * Turns SFML events into AppEvent values: key codes fold into the few AppKey values the screens
 * use, and mouse positions go from window pixels to field pixels through the window's size. Events
 * of any other kind come out as Other.
 */
#include "window/events.hpp"

#include "window/field_window.hpp"

namespace bublarium {
namespace {

// Both shift keys fold into one Shift, and every unlisted key becomes Other, so two unlisted keys
// cannot be told apart afterwards.
AppKey app_key(sf::Keyboard::Key code) {
    switch (code) {
        case sf::Keyboard::Escape: return AppKey::Escape;
        case sf::Keyboard::P: return AppKey::P;
        case sf::Keyboard::Enter: return AppKey::Enter;
        case sf::Keyboard::Space: return AppKey::Space;
        case sf::Keyboard::D: return AppKey::D;
        case sf::Keyboard::F: return AppKey::F;
        case sf::Keyboard::S: return AppKey::S;
        case sf::Keyboard::H: return AppKey::H;
        case sf::Keyboard::Up: return AppKey::Up;
        case sf::Keyboard::Down: return AppKey::Down;
        case sf::Keyboard::Left: return AppKey::Left;
        case sf::Keyboard::Right: return AppKey::Right;
        case sf::Keyboard::LShift:
        case sf::Keyboard::RShift: return AppKey::Shift;
        default: return AppKey::Other;
    }
}

// Uses the window's size when this runs, not when the event was queued.
FieldPoint field_point(const sf::RenderWindow& okno, int x, int y) {
    const sf::Vector2i at = field_pixel_at(okno, {x, y});
    return {at.x, at.y};
}

}  // namespace

AppEvent app_event(const sf::RenderWindow& okno, const sf::Event& zdarzenie) {
    AppEvent event;
    switch (zdarzenie.type) {
        case sf::Event::Closed: event.type = AppEventType::Closed; break;
        case sf::Event::MouseMoved:
            event.type = AppEventType::MouseMoved;
            event.point = field_point(okno, zdarzenie.mouseMove.x, zdarzenie.mouseMove.y);
            break;
        case sf::Event::MouseButtonPressed:
            event.type = AppEventType::MousePressed;
            // Only the left button is told apart; right and middle both arrive as other.
            event.button = zdarzenie.mouseButton.button == sf::Mouse::Left ? MouseButton::left : MouseButton::other;
            event.point = field_point(okno, zdarzenie.mouseButton.x, zdarzenie.mouseButton.y);
            break;
        case sf::Event::KeyPressed:
        case sf::Event::KeyReleased:
            event.type = zdarzenie.type == sf::Event::KeyPressed ? AppEventType::KeyPressed : AppEventType::KeyReleased;
            event.key = app_key(zdarzenie.key.code);
            // The Shift state SFML reports along with this key, held on either side.
            event.shift = zdarzenie.key.shift;
            break;
        default: event.type = AppEventType::Other; break;
    }
    return event;
}

}  // namespace bublarium
