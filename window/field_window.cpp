#include "window/field_window.hpp"

#include <algorithm>

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/VideoMode.hpp>

#include "ground/geometry.hpp"
#include "menus/settings.hpp"
#include "window/scaled_drawing.hpp"
#include "window/window_scale.hpp"
#include "window/work_area.hpp"

namespace bublarium {
namespace {

// One setting for the process: a menu opened from full-screen play opens full screen too.
int chosen_scale = 1;
bool full_screen = false;

// The class the desktop's menu entry names (StartupWMClass). The window library takes a window's class
// from the title it opens with, so every window opens with this one and then shows its own title.
constexpr const char* window_class = "bublarium";

sf::Vector2u size_of(const sf::IntRect& area) {
    return {static_cast<unsigned int>(area.width), static_cast<unsigned int>(area.height)};
}

void place_field(sf::RenderWindow& okno) { okno.setView(field_view(okno.getSize())); }

}  // namespace

// The field in 350x350 coordinates over its centred area; the bands around it stay black.
sf::View field_view(sf::Vector2u size) {
    const sf::IntRect area = field_area(size);
    sf::View view(sf::FloatRect(0, 0, window_size, window_size));
    view.setViewport({static_cast<float>(area.left) / static_cast<float>(size.x),
                      static_cast<float>(area.top) / static_cast<float>(size.y),
                      static_cast<float>(area.width) / static_cast<float>(size.x),
                      static_cast<float>(area.height) / static_cast<float>(size.y)});
    return view;
}

// A scale asked for is taken as far as its window fits the work area.
void choose_window_scale(std::optional<int> forced) {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const int asked = forced ? std::max(1, *forced) : scale_for_desktop({desktop.width, desktop.height});
    chosen_scale = std::min(asked, largest_desktop_scale());
}

void choose_full_screen(bool full) { full_screen = full; }

int largest_desktop_scale() { return scale_within(size_of(work_area())); }

int window_scale() { return chosen_scale; }

int opening_scale() {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    return full_screen ? fitting_scale({desktop.width, desktop.height}) : chosen_scale;
}

// Full screen is a borderless window over the whole desktop: no change of video mode, and the game
// window may stay full screen under a menu's full-screen window, which SFML's own full-screen style
// allows for one window only.
void open_field_window(sf::RenderWindow& okno, const sf::String& title, const WindowLook& look) {
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    if (full_screen) {
        okno.create(desktop, window_class, sf::Style::None);
        okno.setPosition({0, 0});
    } else {
        // Placed in the work area, which SFML does not do for both sides on every X server.
        const int side = window_size * chosen_scale;
        okno.create(sf::VideoMode(static_cast<unsigned int>(side), static_cast<unsigned int>(side), 32), window_class,
                    sf::Style::Close);
        okno.setPosition(window_place(work_area(), side));
    }
    okno.setTitle(title);
    okno.setFramerateLimit(look.frame_limit);
    okno.setMouseCursorVisible(look.cursor_visible);
    place_field(okno);
}

bool follow_window_event(sf::RenderWindow& okno, const sf::Event& event) {
    const int scale = drawing_scale(okno);
    if (event.type == sf::Event::Resized) place_field(okno);
    return drawing_scale(okno) != scale;
}

bool reshape_field_window(sf::RenderWindow& okno, bool full, int scale, const sf::String& title,
                          const WindowLook& look) {
    const int before = drawing_scale(okno);
    full_screen = full;
    choose_window_scale(scale == desktop_scale ? std::nullopt : std::optional<int>(scale));
    open_field_window(okno, title, look);
    return drawing_scale(okno) != before;
}

sf::Vector2i field_pixel_at(const sf::RenderWindow& okno, sf::Vector2i window_pixel) {
    return field_pixel(window_pixel, okno.getSize());
}

sf::Vector2i mouse_on_field(const sf::RenderWindow& okno) { return field_pixel_at(okno, sf::Mouse::getPosition(okno)); }

}  // namespace bublarium
