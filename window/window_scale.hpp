// The whole-number scale at which the windows show the 350x350 field, and the way back from a window
// pixel to the field pixel under it. No window here: only the arithmetic, shared by every window.
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

namespace bublarium {

// The share of the desktop's smaller side that a window may take at start.
constexpr int desktop_share_percent = 80;

// Room left around a window for the window manager's title bar and borders, which the game cannot know
// before its window shows: a window of 350·N takes 350·N plus this of the work area, across and down.
constexpr int frame_allowance = 40;

// The largest N with 350·N at most 80 % of the desktop's smaller side; at least 1.
int scale_for_desktop(sf::Vector2u desktop);
// The largest N whose window, with room for its frame, lies within the work area; at least 1.
int scale_within(sf::Vector2u work_area);
// Where a window of `side` pixels is placed: the top-left corner of its frame, where a window manager puts
// it: centred across the work area, and down with the frame's room under the window.
sf::Vector2i window_place(sf::IntRect work_area, int side);
// The largest N with 350·N within both sides of the surface; at least 1. A window of 350·N shows the
// field at N; a full screen shows it at this scale with black bands around it.
int fitting_scale(sf::Vector2u surface);

// Where the field lies in a surface of this size: centred, at the fitting scale, in the surface's pixels.
sf::IntRect field_area(sf::Vector2u surface);

// The whole pixel of the field under a pixel of the surface. Points outside the field map to pixels
// beyond its edges, as a mouse outside a window of the field's own size reads.
sf::Vector2i field_pixel(sf::Vector2i surface_pixel, sf::Vector2u surface);

}  // namespace bublarium
