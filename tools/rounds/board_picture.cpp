/*
 * Draws the game's first frame into an sf::Image in software. Every shape is a convex polygon in
 * its own coordinates plus a Placement. fill visits the window-space bounding box, maps each pixel
 * centre back with to_local, tests it with inside, samples the picture at the nearest pixel and
 * alpha-blends the result with blend. read_scene_pictures must fill ScenePictures before
 * draw_first_frame paints background, cannon, walls, ceiling, loss bar, HUD texts and balls, each
 * over the ones before.
 */
#include "tools/rounds/board_picture.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <utility>

#include <SFML/System/Err.hpp>

#include "game/hud.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "screens/data_files.hpp"
#include "screens/language.hpp"
#include "window/ball_shapes.hpp"
#include "window/scene_objects.hpp"

namespace bublarium::rounds {
namespace {

// Balls are filled as six-cornered circle shapes, that is, as hexagons.
constexpr std::size_t ball_corners = 6;

struct Point {
    float x = 0;
    float y = 0;
};

// Where a shape stands: its own point `origin` at `position`, turned `rotation` degrees clockwise on screen.
struct Placement {
    Point position;
    Point origin;
    float rotation = 0;

    // Subtracts origin, turns, then adds position. With rotation 90, one step right of origin
    // lands one step below position, which is clockwise on a screen whose y grows downward;
    // to_local undoes this with the opposite turn.
    Point to_window(Point local) const {
        const float turn = rotation * static_cast<float>(pi) / 180.f;
        const float x = local.x - origin.x;
        const float y = local.y - origin.y;
        return {std::cos(turn) * x - std::sin(turn) * y + position.x,
                std::sin(turn) * x + std::cos(turn) * y + position.y};
    }
    Point to_local(Point window) const {
        const float turn = -rotation * static_cast<float>(pi) / 180.f;
        const float x = window.x - position.x;
        const float y = window.y - position.y;
        return {std::cos(turn) * x - std::sin(turn) * y + origin.x, std::sin(turn) * x + std::cos(turn) * y + origin.y};
    }
};

// Multiplies two 0–255 channels with rounding: 255 × 255 gives 255, and 128 × 128 gives 64.
std::uint8_t times(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// Source-over blending with the colour's alpha: alpha 0 leaves the pixel unchanged and alpha 255
// replaces it. The result is always opaque.
void blend(sf::Image& canvas, unsigned x, unsigned y, sf::Color colour) {
    const sf::Color under = canvas.getPixel(x, y);
    const auto mix = [&colour](std::uint8_t over, std::uint8_t below) {
        return static_cast<std::uint8_t>((over * colour.a + below * (255 - colour.a) + 127) / 255);
    };
    canvas.setPixel(x, y, sf::Color(mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), 255));
}

// A point is inside a convex polygon when no two edges see it on opposite sides. A point on an
// edge counts as inside, and either winding works.
bool inside(const std::vector<Point>& polygon, Point p) {
    bool left = false;
    bool right = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point a = polygon[i];
        const Point b = polygon[(i + 1) % polygon.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        left = left || cross < 0;
        right = right || cross > 0;
    }
    return !(left && right);
}

// Every pixel whose centre lies in the convex polygon `local`, placed by `placement`, takes the nearest
// pixel of the picture spread over the polygon's bounding box (or white without one), times `tint`.
void fill(sf::Image& canvas, const std::vector<Point>& local, const Placement& placement, const sf::Image* picture,
          sf::Color tint) {
    // Bounds of the polygon in its own coordinates, used for the texture lookup, and in the
    // window, used for the pixels to visit. local must not be empty.
    Point low = local[0];
    Point high = local[0];
    Point window_low{1e9f, 1e9f};
    Point window_high{-1e9f, -1e9f};
    for (const Point& p : local) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        const Point w = placement.to_window(p);
        window_low = {std::min(window_low.x, w.x), std::min(window_low.y, w.y)};
        window_high = {std::max(window_high.x, w.x), std::max(window_high.y, w.y)};
    }
    // The canvas width clamps both axes, so the canvas must be square, as draw_first_frame makes
    // it.
    const int size = static_cast<int>(canvas.getSize().x);
    const int x0 = std::max(0, static_cast<int>(std::floor(window_low.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(window_low.y)));
    const int x1 = std::min(size - 1, static_cast<int>(std::ceil(window_high.x)));
    const int y1 = std::min(size - 1, static_cast<int>(std::ceil(window_high.y)));
    // A missing or empty picture, or a polygon with no width or height, fills with plain white
    // times tint.
    const bool textured = picture != nullptr && picture->getSize().x > 0 && high.x > low.x && high.y > low.y;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Point p = placement.to_local({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            if (!inside(local, p)) continue;
            sf::Color colour = sf::Color::White;
            if (textured) {
                const sf::Vector2u picture_size = picture->getSize();
                // Nearest pixel: the local position's fraction of the bounding box is scaled to
                // the picture's size. For example, x = 10.5 across a 290 px box on a 290 px
                // picture gives column 10.
                const auto column = static_cast<unsigned>(
                    std::clamp(static_cast<int>((p.x - low.x) / (high.x - low.x) * static_cast<float>(picture_size.x)),
                               0, static_cast<int>(picture_size.x) - 1));
                const auto row = static_cast<unsigned>(
                    std::clamp(static_cast<int>((p.y - low.y) / (high.y - low.y) * static_cast<float>(picture_size.y)),
                               0, static_cast<int>(picture_size.y) - 1));
                colour = picture->getPixel(column, row);
            }
            blend(canvas, static_cast<unsigned>(x), static_cast<unsigned>(y),
                  sf::Color(times(colour.r, tint.r), times(colour.g, tint.g), times(colour.b, tint.b),
                            times(colour.a, tint.a)));
        }
    }
}

std::vector<Point> rectangle(float width, float height) { return {{0, 0}, {width, 0}, {width, height}, {0, height}}; }

// The corners of a circle shape of `count` points, as the graphics library places them.
std::vector<Point> circle(float radius, std::size_t count) {
    std::vector<Point> corners;
    for (std::size_t n = 0; n < count; ++n) {
        const float angle =
            static_cast<float>(n) * 2 * static_cast<float>(pi) / static_cast<float>(count) - static_cast<float>(pi) / 2;
        corners.push_back({radius + std::cos(angle) * radius, radius + std::sin(angle) * radius});
    }
    return corners;
}

// A picture covers the field pixels its entry in the data file table gives, whatever its file's size.
void draw_sprite(sf::Image& canvas, const sf::Image& picture, DataFile file, Point position, sf::Color tint) {
    const DataFileEntry& entry = data_file(file);
    fill(canvas, rectangle(static_cast<float>(entry.width), static_cast<float>(entry.height)), {position, {}, 0},
         &picture, tint);
}

void draw_bar(sf::Image& canvas, const sf::Image& picture, float x, float y, float width, float height) {
    fill(canvas, rectangle(width, height), {{x, y}, {}, 0}, &picture, sf::Color::White);
}

void draw_cannon(sf::Image& canvas, const State& s, const sf::Image& armata) {
    // The cannon's circle turns about its centre by −stan degrees.
    const Placement placement{{s.x[0], s.y[0]}, {cannon_radius, cannon_radius}, -s.stan};
    fill(canvas, circle(cannon_radius, cannon_points), placement, &armata, cannon_fill);
    // The rim: a ring just outside the circle.
    const float outer = cannon_radius + cannon_rim_thickness;
    // The rim is drawn per pixel, from the distance of each pixel centre. A pixel is painted when
    // that distance is beyond cannon_radius and within cannon_rim_thickness of it. The scan runs
    // one pixel past the ring and drops pixels that fall off the window.
    for (int y = static_cast<int>(s.y[0] - outer) - 1; y <= static_cast<int>(s.y[0] + outer) + 1; ++y) {
        for (int x = static_cast<int>(s.x[0] - outer) - 1; x <= static_cast<int>(s.x[0] + outer) + 1; ++x) {
            const float distance =
                std::hypot(static_cast<float>(x) + 0.5f - s.x[0], static_cast<float>(y) + 0.5f - s.y[0]);
            if (x >= 0 && y >= 0 && x < window_size && y < window_size && distance > cannon_radius &&
                distance <= outer) {
                blend(canvas, static_cast<unsigned>(x), static_cast<unsigned>(y), cannon_rim);
            }
        }
    }
}

bool read(sf::Image& image, DataFile file) {
    if (image.loadFromFile(data_path(file))) return true;
    std::cerr << "bublarium-rounds: cannot read the picture " << data_path(file) << '\n';
    return false;
}

}  // namespace

bool read_scene_pictures(ScenePictures& pictures) {
    // Our own message names the file that failed; the library's would add lines of its own.
    std::streambuf* const library_errors = sf::err().rdbuf(nullptr);
    const std::pair<sf::Image*, DataFile> scene[] = {
        {&pictures.tlo, DataFile::tlo},       {&pictures.belka, DataFile::belka},
        {&pictures.belka2, DataFile::belka2}, {&pictures.belka3, DataFile::belka3},
        {&pictures.armata, DataFile::armata},
    };
    bool all = true;
    // read comes before &&, so every picture is tried and named even after a failure.
    for (const auto& [image, file] : scene) all = read(*image, file) && all;
    // Index 0 of balls is skipped, the slot the header leaves for Picture::None.
    for (std::size_t n = 1; n < pictures.balls.size(); ++n) {
        all = read(pictures.balls[n], picture_file(static_cast<Picture>(n))) && all;
    }
    // The error stream is restored before the font opens, so the library's own font messages still
    // print.
    sf::err().rdbuf(library_errors);
    if (!pictures.czcionka.open(data_path(DataFile::czcionka))) {
        std::cerr << "bublarium-rounds: cannot read the font " << data_path(DataFile::czcionka) << '\n';
        all = false;
    }
    return all;
}

sf::Image draw_first_frame(const State& s, const std::vector<BallShape>& balls, const ScenePictures& pictures) {
    sf::Image canvas;
    // Black first; each later call paints over the ones before it, in the game window's order.
    canvas.create(window_size, window_size, sf::Color::Black);
    draw_sprite(canvas, pictures.tlo, DataFile::tlo, {0, 0}, background_shade);
    draw_cannon(canvas, s, pictures.armata);
    draw_bar(canvas, pictures.belka2, left_wall_x - wall_bar_width, 0, wall_bar_width, window_size);
    draw_bar(canvas, pictures.belka2, right_wall_x, 0, wall_bar_width, window_size);
    // In the first frame the ceiling picture still stands where the window placed it at the start.
    draw_sprite(canvas, pictures.belka, DataFile::belka,
                {left_wall_x, static_cast<float>(s.poz_belki - ceiling_picture_height)}, sf::Color::White);
    draw_bar(canvas, pictures.belka3, left_wall_x, field_bar_y, right_wall_x - left_wall_x, wall_bar_width);
    pictures.czcionka.write(canvas, boom_text(s, shown_language()), boom_look);
    pictures.czcionka.write(canvas, bonusy_text(s, shown_language()), bonusy_look);
    pictures.czcionka.write(canvas, punkty_text(s, shown_language()), punkty_look);
    // A ball with Picture::None gets no picture, so fill paints it in its tint alone.
    for (const BallShape& ball : balls) {
        const sf::Image* picture =
            ball.picture == Picture::None ? nullptr : &pictures.balls[static_cast<int>(ball.picture)];
        fill(canvas, circle(ball.radius, ball_corners), {{ball.x, ball.y}, {ball.origin_x, ball.origin_y}, 0}, picture,
             fill_colour(ball.tint));
    }
    return canvas;
}

}  // namespace bublarium::rounds
