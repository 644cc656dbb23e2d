// The game's windows as they show the field: 350·N pixels square at the scale chosen at start, or
// full screen after F11, the field centred at the largest whole scale that fits. What is drawn stays
// in the field's 350x350 coordinates; the views scale it.
#pragma once

#include <optional>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/String.hpp>
#include <SFML/Window/Event.hpp>

namespace bublarium {

// Once at start, before any window: the forced scale, or else the one the desktop allows, at most the
// largest whose window fits the work area.
void choose_window_scale(std::optional<int> forced);
// Once at start, before any window: whether the windows open full screen.
void choose_full_screen(bool full);
// The largest scale whose window, with room for its frame, fits the desktop's work area.
int largest_desktop_scale();
// The scale of a window that is not full screen.
int window_scale();
// The scale at which the next field window opened will show the field, full screen or not: for
// pictures loaded before their window opens.
int opening_scale();

// What a window keeps when F11 opens it again.
struct WindowLook {
    unsigned int frame_limit = 0;  // frames a second; 0 for none
    bool cursor_visible = true;
};

// Opens `okno` as a field window: full screen when F11 has turned that on, else 350·N square.
void open_field_window(sf::RenderWindow& okno, const sf::String& title, const WindowLook& look);

// A changed size places the field again; true when the field's scale changed with it, so that pictures
// loaded for the old scale are due again.
bool follow_window_event(sf::RenderWindow& okno, const sf::Event& event);
// Full screen or a window of the scale (desktop_scale: the one the desktop allows) for this window and
// every window opened after it, as F11 and the settings switch them; true when the field's scale changed.
bool reshape_field_window(sf::RenderWindow& okno, bool full, int scale, const sf::String& title,
                          const WindowLook& look);

// The view that shows the field in 350x350 coordinates over its area of a surface of this size.
sf::View field_view(sf::Vector2u size);

// The whole pixel of the field under a pixel of the window, such as a mouse event's.
sf::Vector2i field_pixel_at(const sf::RenderWindow& okno, sf::Vector2i window_pixel);
// The whole pixel of the field under the mouse.
sf::Vector2i mouse_on_field(const sf::RenderWindow& okno);

}  // namespace bublarium
