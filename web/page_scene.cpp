#include "web/page_scene.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/frame.hpp"
#include "game/hud.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "menus/menu_pointer.hpp"
#include "screens/language.hpp"
#include "web/page_look.hpp"

namespace bublarium {
namespace {

using namespace page_look;

// The aim guide's path points, counting the cannon's, and its bounce markers, which turn about the
// middle of their left edge.
constexpr int guide_points = 9;
constexpr int guide_markers = 5;
constexpr float marker_origin_y = 12;
// The landing marker's middle stands on the landing point.
constexpr float landing_marker_origin = 12;
// A ball's hexagon stands on a corner: as wide as the distance across its flats.
const float hexagon_width_share = std::sqrt(3.0f) / 2;

void place(Sketch& sketch, const std::string& words, const PlacedText& at) { sketch.text(words, at.x, at.y, at.look); }

void sketch_aim_guide(Sketch& sketch, const State& s) {
    if (s.bonus == 0) {
        for (int n = 1; n <= guide_markers; ++n) {
            sketch.turned(DataFile::trojkat, static_cast<float>(s.pozycjax[n]), static_cast<float>(s.pozycjay[n]), 0,
                          marker_origin_y, static_cast<float>(s.rotacja[n]));
        }
    } else if (s.bonus > 0) {
        sketch.turned(DataFile::zderzenie, s.zderzenie_x, s.zderzenie_y, landing_marker_origin, landing_marker_origin, 0);
        float xs[guide_points] = {cannon_x};
        float ys[guide_points] = {cannon_y};
        for (int n = 1; n < guide_points; ++n) {
            xs[n] = s.pozx[n];
            ys[n] = s.pozy[n];
        }
        sketch.line(xs, ys, std::min(s.c + 1, guide_points), guide_line);
    }
}

Rgba tint_colour(Tint tint) {
    switch (tint) {
        case Tint::White: return {255, 255, 255};
        case Tint::Green: return {0, 255, 0};
        case Tint::Yellow: return {255, 255, 0};
        case Tint::Red: return red_tint;
        case Tint::Blue: return blue_tint;
        case Tint::Cyan: return {0, 255, 255};
    }
    return {255, 255, 255};
}

}  // namespace

void sketch_scene(Sketch& sketch, const State& s, float& ceiling_shown_y) {
    sketch.clear();
    sketch.picture(DataFile::tlo, 0, 0, background_shade);
    sketch.disc(DataFile::armata, s.x[0], s.y[0], cannon_radius, -s.stan, cannon_fill, cannon_rim,
                cannon_rim_thickness);
    sketch.stretched(DataFile::belka2, left_wall_x - wall_bar_width, 0, wall_bar_width, window_size);
    sketch.stretched(DataFile::belka2, right_wall_x, 0, wall_bar_width, window_size);
    // The ceiling picture follows one frame behind the ceiling, as the window's does.
    sketch.picture(DataFile::belka, left_wall_x, ceiling_shown_y - ceiling_picture_height);
    ceiling_shown_y = s.belka_y;
    sketch.stretched(DataFile::belka3, left_wall_x, field_bar_y, right_wall_x - left_wall_x, wall_bar_width);
    place(sketch, boom_text(s, shown_language()), boom);
    place(sketch, bonusy_text(s, shown_language()), bonusy);
    place(sketch, punkty_text(s, shown_language()), punkty);
    sketch_aim_guide(sketch, s);
}

void sketch_ball(Sketch& sketch, const BallShape& shape) {
    const DataFile file = picture_file(shape.picture);
    const float width = 2 * shape.radius * hexagon_width_share;
    const float left = shape.x - shape.origin_x + shape.radius - width / 2;
    sketch.ball(file, tint_colour(shape.tint), left, shape.y - shape.origin_y, width, 2 * shape.radius, shape.outline);
}

void sketch_messages(Sketch& sketch, const State& s, bool new_record) {
    if (s.pause) place(sketch, shown_text(TextKey::pauza), pauza);
    const bool won = s.koniec_gry && !s.przegrana && s.wygrana;
    if (s.koniec_gry && s.przegrana) place(sketch, shown_text(TextKey::koniec_gry), gameover);
    if (won) place(sketch, shown_text(TextKey::wygrana), win);
    if (click_leads_on(s)) place(sketch, shown_text(TextKey::dalej), dalej);
    if (won && new_record) place(sketch, shown_text(TextKey::nowy_rekord), nowy_rekord);
}

void sketch_main_menu(Sketch& sketch, int menu_wybor, bool legenda) {
    sketch.clear();
    sketch.picture(DataFile::tlomenu, 0, 0);
    if (legenda) {
        sketch.picture(DataFile::info, 0, 0);
    } else {
        sketch.picture(numbered(DataFile::tlomenu1, menu_wybor), 0, menu_entries_y);
    }
}

void sketch_round_menu(Sketch& sketch, const Wheel& wheel, const RecordTable& records) {
    sketch.clear();
    sketch.circle(wheel_centre, wheel_centre, wheel_disc_radius, wheel_disc, wheel_disc, 0);
    sketch.picture(DataFile::tlo, 0, 0, wheel_backdrop);
    for (int n = 1; n <= wheel.shown; ++n) {
        const WheelCircle& circle = wheel.circles[n - 1];
        const FieldSpot centre = circle_centre(circle.rotation + shake_offset(wheel, n));
        Rgba rim = circle.unlocked ? open_fill : locked_rim;
        float rim_width = circle.unlocked ? 0 : locked_rim_width;
        if (circle.top) {
            rim = top_rim_colour;
            rim_width = top_rim;
        }
        sketch.circle(centre.x, centre.y, wheel_circle_radius, circle.unlocked ? open_fill : locked_fill, rim,
                      rim_width);
        const TextLook number{number_size, circle.unlocked ? open_number : locked_number, false, 0, TextAnchor::centre};
        // The number's middle on the circle's: the page sets it half a letter higher.
        sketch.text(std::to_string(n), std::round(centre.x), std::round(centre.y) - number_size * 0.5f, number);
    }
    place(sketch, shown_text(TextKey::runda) + std::to_string(wheel.round), runda);
    place(sketch, wheel.name, round_name);
    if (const std::optional<Record> best = records.of(wheel.round)) {
        place(sketch, record_text(*best, shown_language()), rekord);
    }
    sketch.centred_pieces(hint_y, hint_size,
                          {{"← →", hint_key},
                           {shown_text(TextKey::wheel_turn), hint_words},
                           {"Enter", hint_key},
                           {shown_text(TextKey::wheel_play), hint_words},
                           {"Esc", hint_key},
                           {shown_text(TextKey::wheel_back), hint_words}});
    sketch.centred_pieces(colours_y, hint_size,
                          {{"●", open_fill},
                           {shown_text(TextKey::open_round), hint_words},
                           {"●", locked_rim},
                           {shown_text(TextKey::locked_round), hint_words}});
}

}  // namespace bublarium
