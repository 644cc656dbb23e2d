// What the mouse points at in the two menus, in the 350×350 field's own coordinates, and how long a
// locked round shakes. The window maps its pixels to the field before asking.
#pragma once

#include "menus/wheel.hpp"

namespace bublarium {

struct FieldPoint {
    int x = 0;
    int y = 0;
};

struct FieldSpot {
    float x = 0;
    float y = 0;
};

// The main menu's entries: rounded boxes in a column, entry 1 on top. The menu pictures draw them here.
constexpr int entry_centre_x = 175;
constexpr int first_entry_centre_y = 87;
constexpr int entry_spacing = 44;
constexpr int entry_half_width = 115;
constexpr int entry_half_height = 17;

// The label "Ustawienia" in the title menu's bottom-right corner, as wide as its longest translation
// ("Einstellungen") needs.
constexpr int settings_label_left = 244;
constexpr int settings_label_top = 328;
constexpr int settings_label_right = 346;
constexpr int settings_label_bottom = 347;
// The label "Jak grać" in the bottom-left corner of the title menu and of its legend; the pictures
// letter it here.
constexpr int how_to_play_label_left = 26;
constexpr int how_to_play_label_right = 126;
constexpr int how_to_play_label_top = 327;
constexpr int how_to_play_label_bottom = 347;

// The wheel's small circles ride on a ring about the field's centre.
constexpr float wheel_centre = 175;
constexpr float wheel_ring_radius = 91.923882f;  // 65·√2, where the circles have always stood
constexpr float wheel_circle_radius = 10;
// A round's name on a wheel that names them stands this far inside the ring, clear of its circle, in
// white letters of this size with a dark outline of this width, to read on the green disc.
constexpr float wheel_name_inset = 26;
constexpr int wheel_name_size = 12;
constexpr float wheel_name_outline = 1.5f;

// A locked round shakes this many frames after Enter or a click on it, swinging at most this far.
constexpr int shake_frames = 18;
constexpr float shake_degrees = 4;

// The entry under the point, 1 to 5; 0 for none.
int entry_at(FieldPoint point);
// Whether the point is on the label "Ustawienia" or on the label "Jak grać".
bool on_settings_label(FieldPoint point);
bool on_how_to_play_label(FieldPoint point);
// Where the centre of a small circle at this rotation lies; rotation top_rotation is straight above.
FieldSpot circle_centre(float rotation);
// The middle of the name of the circle at this rotation, on a wheel that names its rounds: inside the
// ring, towards the wheel's centre.
FieldSpot circle_name_centre(float rotation);
// The round whose circle, as last drawn, lies under the point; 0 for none.
int circle_at(const Wheel& wheel, FieldPoint point);
// The target step that brings round n to the top of a wheel of `count` rounds the short way round.
int rotation_to(const State& s, int round, int count);

// Starts the shake of round n, or starts it over.
void shake(Wheel& wheel, int round);
// One frame of the shake passes.
void shake_step(Wheel& wheel);
// How far round n's circle swings from its place now, in degrees.
float shake_offset(const Wheel& wheel, int round);

}  // namespace bublarium
