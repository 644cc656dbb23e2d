#include "window/window_scale.hpp"

#include <algorithm>

#include "ground/geometry.hpp"

namespace bublarium {
namespace {

int whole_scale_within(unsigned int side) { return std::max(1, static_cast<int>(side) / window_size); }

// Rounds towards minus infinity, so that the pixels left of and above the field stay outside it.
int floor_divide(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

}  // namespace

int scale_for_desktop(sf::Vector2u desktop) {
    return whole_scale_within(std::min(desktop.x, desktop.y) * desktop_share_percent / 100);
}

int scale_within(sf::Vector2u work_area) {
    const auto room = [](unsigned int side) { return side > frame_allowance ? side - frame_allowance : 0; };
    return whole_scale_within(std::min(room(work_area.x), room(work_area.y)));
}

sf::Vector2i window_place(sf::IntRect work_area, int side) {
    // Across, the frame's borders are thin: the window itself is centred. Down, the title bar's room is kept.
    return {work_area.left + std::max(0, (work_area.width - side) / 2),
            work_area.top + std::max(0, (work_area.height - side - frame_allowance) / 2)};
}

int fitting_scale(sf::Vector2u surface) { return whole_scale_within(std::min(surface.x, surface.y)); }

sf::IntRect field_area(sf::Vector2u surface) {
    const int side = window_size * fitting_scale(surface);
    return {(static_cast<int>(surface.x) - side) / 2, (static_cast<int>(surface.y) - side) / 2, side, side};
}

sf::Vector2i field_pixel(sf::Vector2i surface_pixel, sf::Vector2u surface) {
    const int scale = fitting_scale(surface);
    const sf::IntRect area = field_area(surface);
    return {floor_divide(surface_pixel.x - area.left, scale), floor_divide(surface_pixel.y - area.top, scale)};
}

}  // namespace bublarium
