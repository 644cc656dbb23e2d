/*
 * Turns a round's state and the menus' models into drawing steps on a Sketch, using page_look's
 * fixed places, sizes and colours. sketch_scene, sketch_main_menu, sketch_settings and
 * sketch_round_menu clear the sketch first, so each starts a frame. sketch_ball, sketch_messages,
 * sketch_aim_pointer, sketch_reset_question, sketch_offer and sketch_sign never clear, so they
 * only add to the frame and must be called after the screen they lie over. The one state kept
 * between frames is the shown ceiling height, which the caller owns and passes back to
 * sketch_scene each frame.
 */
#include "web/page_scene.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/frame.hpp"
#include "game/hud.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "menus/menu_pointer.hpp"
#include "menus/reset_question.hpp"
#include "menus/settings_menu.hpp"
#include "screens/aim_help.hpp"
#include "screens/aim_look.hpp"
#include "screens/first_start.hpp"
#include "screens/language.hpp"
#include "screens/run_settings.hpp"
#include "screens/settings_look.hpp"
#include "screens/settings_texts.hpp"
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

// Forwards a PlacedText's fixed position and look unchanged, so every HUD and message line keeps
// the place page_look gives it.
void place(Sketch& sketch, const std::string& words, const PlacedText& at) { sketch.text(words, at.x, at.y, at.look); }

// The settings screen, the reset question and the sound's sign, as the window letters them.
constexpr Rgba page_colour(LookColour colour) { return {colour.r, colour.g, colour.b, colour.a}; }
// Fixed width of the sound sign's band in sketch_sign; its height and corner come from
// sign_height, sign_left and sign_top.
constexpr float sign_width = 130;
// A text's size is the height of its letters; its point is where their middle stands, as the window centres them.

void centred_text(Sketch& sketch, const std::string& words, float x, float y, int size, LookColour colour) {
    // Lifts the point by size times letters_middle_share, so the given y marks the letters' middle
    // rather than the point the page anchors them at.
    sketch.text(words, x, y - size * letters_middle_share, {size, page_colour(colour), false, 0, TextAnchor::centre});
}

// Takes a centre and half extents and turns them into a top-left corner and full size; for
// example, centre 100 and half width 30 give x 70 and width 60.
void box(Sketch& sketch, float centre_x, float centre_y, float half_width, float half_height, LookColour fill) {
    sketch.rectangle(centre_x - half_width, centre_y - half_height, 2 * half_width, 2 * half_height, page_colour(fill));
}

// A zero bonus draws the five bounce markers; a positive bonus draws the landing marker and the
// path line instead; a negative bonus draws no guide.
void sketch_aim_guide(Sketch& sketch, const State& s) {
    if (s.bonus == 0) {
        for (int n = 1; n <= guide_markers; ++n) {
            // The markers read indexes 1 to guide_markers of the position and turn arrays, so
            // index 0 of those arrays is never drawn here.
            sketch.turned(DataFile::trojkat, static_cast<float>(s.pozycjax[n]), static_cast<float>(s.pozycjay[n]), 0,
                          marker_origin_y, static_cast<float>(s.rotacja[n]));
        }
    } else if (s.bonus > 0) {
        sketch.turned(DataFile::zderzenie, s.zderzenie_x, s.zderzenie_y, landing_marker_origin, landing_marker_origin, 0);
        // Only the first point is the cannon's; the loop then fills points 1 to 8 from pozx and
        // pozy, starting at index 1 as well.
        float xs[guide_points] = {cannon_x};
        float ys[guide_points] = {cannon_y};
        for (int n = 1; n < guide_points; ++n) {
            xs[n] = s.pozx[n];
            ys[n] = s.pozy[n];
        }
        // s.c counts the path's points after the cannon, capped so the line never reads past the
        // nine stored; for example, c of 3 draws four points, the cannon's and three more.
        sketch.line(xs, ys, std::min(s.c + 1, guide_points), guide_line);
    }
}

void sketch_aim_help(Sketch& sketch, const AimHelp& help) {
    sketch.dots(help.dots, aim_help_dot_size, page_colour(aim_help_colour));
    // The dots are always sent, even when empty; the ring is drawn only when a landing point was
    // found.
    if (help.landing) {
        sketch.circle(help.landing->x, help.landing->y, aim_help_ring_radius, page_colour(no_fill),
                      page_colour(aim_help_colour), aim_help_ring_width);
    }
}

// Maps each tint to the colour the ball picture is multiplied by; white leaves the picture as it
// is.
Rgba tint_colour(Tint tint) {
    switch (tint) {
        case Tint::White: return {255, 255, 255};
        case Tint::Green: return {0, 255, 0};
        case Tint::Yellow: return {255, 255, 0};
        case Tint::Red: return red_tint;
        case Tint::Blue: return blue_tint;
        case Tint::Cyan: return {0, 255, 255};
    }
    // Reached only for a value outside the enum's cases, which then draws untinted.
    return {255, 255, 255};
}

}  // namespace

// The order is the layering: background first, then cannon, walls, ceiling, field bar, HUD texts,
// and the aim guide and help on top. Balls and messages come after this call.
void sketch_scene(Sketch& sketch, const State& s, float& ceiling_shown_y, bool show_aim_help) {
    sketch.clear();
    sketch.picture(DataFile::tlo, 0, 0, background_shade);
    // The cannon disc turns by the negated stan, so the picture rotates against the sign that stan
    // is kept in.
    sketch.disc(DataFile::armata, s.x[0], s.y[0], cannon_radius, -s.stan, cannon_fill, cannon_rim,
                cannon_rim_thickness);
    // Both side bars span the window's full height; the left one ends at the left wall and the
    // right one starts at the right wall.
    sketch.stretched(DataFile::belka2, left_wall_x - wall_bar_width, 0, wall_bar_width, window_size);
    sketch.stretched(DataFile::belka2, right_wall_x, 0, wall_bar_width, window_size);
    // The ceiling picture follows one frame behind the ceiling, as the window's does.
    sketch.picture(DataFile::belka, left_wall_x, ceiling_shown_y - ceiling_picture_height);
    // The caller must keep this float across frames and hand the same one back, or the picture
    // loses its one-frame lag.
    ceiling_shown_y = s.belka_y;
    // The field's bottom bar runs exactly between the two walls, as thick as the side bars are
    // wide.
    sketch.stretched(DataFile::belka3, left_wall_x, field_bar_y, right_wall_x - left_wall_x, wall_bar_width);
    place(sketch, boom_text(s, shown_language()), boom);
    place(sketch, bonusy_text(s, shown_language()), bonusy);
    place(sketch, punkty_text(s, shown_language()), punkty);
    sketch_aim_guide(sketch, s);
    // The aiming help is computed from the state each frame and drawn over the guide, only when
    // asked for.
    if (show_aim_help) sketch_aim_help(sketch, aim_help(s));
}

// Drawn as an unclearing overlay, so calling it last keeps the pointer above everything else.
void sketch_aim_pointer(Sketch& sketch, FieldPoint point) {
    sketch.circle(static_cast<float>(point.x), static_cast<float>(point.y), aim_pointer_radius,
                  page_colour(aim_pointer_fill), page_colour(aim_pointer_colour), aim_pointer_rim);
}

// The hexagon is r·√3 wide and 2r high, centred across the ball's 2r box. For example, r 20 gives
// width about 34.64, and left = x − origin_x + 20 − 17.32, so 2.68 in from the box's left edge.
void sketch_ball(Sketch& sketch, const BallShape& shape) {
    const DataFile file = picture_file(shape.picture);
    const float width = 2 * shape.radius * hexagon_width_share;
    const float left = shape.x - shape.origin_x + shape.radius - width / 2;
    sketch.ball(file, tint_colour(shape.tint), left, shape.y - shape.origin_y, width, 2 * shape.radius, shape.outline);
}

// Any mix can show at once: pause lines, then the end line, the click hint and the record line, in
// that order.
void sketch_messages(Sketch& sketch, const State& s, bool new_record, bool plays_on) {
    if (s.pause) {
        place(sketch, shown_text(TextKey::pauza), pauza);
        place(sketch, shown_text(TextKey::pause_hint), wznow);
    }
    // Winning needs an ended game with no loss flag, so the lost and won lines never show together
    // even when both flags are set.
    const bool won = s.koniec_gry && !s.przegrana && s.wygrana;
    if (s.koniec_gry && s.przegrana) place(sketch, shown_text(TextKey::koniec_gry), gameover);
    if (won) place(sketch, shown_text(TextKey::wygrana), win);
    if (plays_on && click_leads_on(s)) place(sketch, shown_text(TextKey::dalej), dalej);
    // A new record is only ever shown together with the win line.
    if (won && new_record) place(sketch, shown_text(TextKey::nowy_rekord), nowy_rekord);
}

// With the legend open, only the info picture lies over the menu background, with no entries and
// no settings label.
void sketch_main_menu(Sketch& sketch, int menu_wybor, bool legenda) {
    sketch.clear();
    sketch.picture(DataFile::tlomenu, 0, 0);
    if (legenda) {
        sketch.picture(DataFile::info, 0, 0);
    } else {
        // menu_wybor picks which numbered menu picture shows the entries with the chosen one
        // marked.
        sketch.picture(numbered(DataFile::tlomenu1, menu_wybor), 0, menu_entries_y);
        // The label box fills exactly the label rectangle, whose middle is also where the label's
        // letters are centred.
        const float half_width = (settings_label_right - settings_label_left) / 2.0f;
        const float half_height = (settings_label_bottom - settings_label_top) / 2.0f;
        box(sketch, settings_label_left + half_width, settings_label_top + half_height, half_width, half_height,
            dark_panel);
        centred_text(sketch, shown_text(TextKey::settings_label), settings_label_left + half_width,
                     settings_label_top + half_height, settings_row_size, settings_letters);
    }
}

// Drawn over the main menu without clearing; the panel's middle column centres the question, its
// note and nothing else.
void sketch_reset_question(Sketch& sketch, bool tak) {
    sketch.rectangle(question_left, question_top, question_width, question_height, page_colour(question_panel),
                     page_colour(panel_edge), panel_edge_width);
    const float centre_x = question_left + question_width / 2.0f;
    centred_text(sketch, shown_text(TextKey::reset_question), centre_x, question_line_y, settings_row_size,
                 settings_letters);
    centred_text(sketch, shown_text(TextKey::reset_copy_note), centre_x, question_note_y, settings_note_size,
                 quiet_letters);
    // Draws yes then no, each in its own box; only the answer equal to tak gets the chosen colour,
    // the other the plain background.
    for (const bool answer : {true, false}) {
        const float x = answer ? answer_yes_centre_x : answer_no_centre_x;
        box(sketch, x, answer_centre_y, answer_half_width, answer_half_height,
            answer == tak ? chosen_row : settings_background);
        centred_text(sketch, shown_text(answer ? TextKey::answer_yes : TextKey::answer_no), x, answer_centre_y,
                     settings_row_size, settings_letters);
    }
}

// Rows sit settings_row_spacing apart from the first row's y; for example, row 2 is at first_row_y
// + 2 × spacing.
void sketch_settings(Sketch& sketch, const Settings& settings, int ustawienia_wybor) {
    sketch.clear();
    sketch.rectangle(0, 0, window_size, window_size, page_colour(settings_background));
    centred_text(sketch, shown_text(TextKey::settings_label), window_size / 2.0f, settings_title_y, settings_title_size,
                 settings_letters);
    for (int row = 0; row < settings_row_count; ++row) {
        const float y = static_cast<float>(settings_first_row_y + row * settings_row_spacing);
        // An ustawienia_wybor outside 0 to row_count − 1 highlights no row.
        if (row == ustawienia_wybor) {
            box(sketch, (settings_row_left + settings_row_right) / 2.0f, y,
                (settings_row_right - settings_row_left) / 2.0f, settings_row_half_height, chosen_row);
        }
        // The row index is cast straight to SettingsRow, so the enum's order sets the rows' order
        // on screen.
        const SettingsRow shown = static_cast<SettingsRow>(row);
        // Names start at settings_name_x, with the same middle shift as centred text, while the
        // values are centred in their own column.
        sketch.text(shown_text(row_name(shown)), settings_name_x, y - settings_row_size * letters_middle_share,
                    {settings_row_size, page_colour(settings_letters)});
        centred_text(sketch, "<  " + value_text(settings, shown) + "  >", settings_value_centre_x, y, settings_row_size,
                     settings_letters);
    }
    centred_text(sketch, shown_text(TextKey::language_next_start), window_size / 2.0f, settings_note_y,
                 settings_note_size, quiet_letters);
    centred_text(sketch, shown_text(TextKey::legend_back), window_size / 2.0f, settings_back_y, settings_row_size,
                 quiet_letters);
}

// The offer line is centred in its panel both ways; a line wider than the panel is not wrapped or
// shrunk.
void sketch_offer(Sketch& sketch, const std::string& line) {
    sketch.rectangle(offer_left, offer_top, offer_width, offer_height, page_colour(dark_panel), page_colour(panel_edge),
                     panel_edge_width);
    centred_text(sketch, line, offer_left + offer_width / 2.0f, offer_top + offer_height / 2.0f, offer_letter_size,
                 offer_letters);
}

void sketch_sign(Sketch& sketch, const std::string& text) {
    sketch.rectangle(sign_left, sign_top, sign_width, sign_height, page_colour(sign_band));
    // The text is inset a quarter of the band's height from both its left and top edges.
    sketch.text(text, sign_left + sign_height / 4, sign_top + sign_height / 4,
                {sign_letter_size, page_colour(sign_letters)});
}

// Circle n uses circles[n − 1] and is labelled n, for n from 1 to wheel.shown; each position adds
// the shake offset to its rotation.
void sketch_round_menu(Sketch& sketch, const Wheel& wheel, const RecordTable& records) {
    sketch.clear();
    // The disc is drawn first and the shaded background picture is laid over it.
    sketch.circle(wheel_centre, wheel_centre, wheel_disc_radius, wheel_disc, wheel_disc, 0);
    sketch.picture(DataFile::tlo, 0, 0, wheel_backdrop);
    for (int n = 1; n <= wheel.shown; ++n) {
        const WheelCircle& circle = wheel.circles[n - 1];
        const FieldSpot centre = circle_centre(circle.rotation + shake_offset(wheel, n));
        // Unlocked circles get no rim, since their rim width is 0; locked ones get a locked rim;
        // the top circle's rim overrides both.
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
        // Circles past the end of names are left unnamed, so a shorter name list is allowed.
        if (static_cast<std::size_t>(n) <= wheel.names.size()) {
            const FieldSpot at = circle_name_centre(circle.rotation + shake_offset(wheel, n));
            sketch.text(wheel.names[static_cast<std::size_t>(n) - 1], std::round(at.x),
                        std::round(at.y - wheel_name_size * letters_middle_share),
                        {wheel_name_size, {255, 255, 255}, false, wheel_name_outline, TextAnchor::centre});
        }
    }
    place(sketch, shown_text(TextKey::runda) + std::to_string(wheel.round), runda);
    place(sketch, wheel.name, round_name);
    // The record line appears only when the table holds one for this round.
    if (const std::optional<Record> best = records.of(wheel.round)) {
        place(sketch, record_text(*best, shown_language()), rekord);
    }
    // Keys and their meanings alternate as pieces in two colours, centred as one row at hint_y.
    sketch.centred_pieces(hint_y, hint_size,
                          {{"← →", hint_key},
                           {shown_text(TextKey::wheel_turn), hint_words},
                           {"Enter", hint_key},
                           {shown_text(TextKey::wheel_play), hint_words},
                           {"Esc", hint_key},
                           {shown_text(TextKey::wheel_back), hint_words}});
    // Shows the two circle colours with their meaning, using the same dot colours the wheel uses.
    sketch.centred_pieces(colours_y, hint_size,
                          {{"●", open_fill},
                           {shown_text(TextKey::open_round), hint_words},
                           {"●", locked_rim},
                           {shown_text(TextKey::locked_round), hint_words}});
}

}  // namespace bublarium
