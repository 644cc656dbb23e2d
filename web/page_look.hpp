// How the page shows the game: the same places, sizes and colours as the desktop window's drawing, in
// field pixels, for the page's canvas.
#pragma once

#include "game/hud_places.hpp"
#include "web/sketch.hpp"

namespace bublarium::page_look {

inline constexpr Rgba background_shade{50, 50, 50, 250};
inline constexpr float cannon_radius = 40;
inline constexpr Rgba cannon_fill{250, 250, 250, 160};
inline constexpr Rgba cannon_rim{255, 0, 0};
inline constexpr float cannon_rim_thickness = 1;
inline constexpr Rgba guide_line{255, 255, 255};

inline constexpr Rgba outline_colour{10, 10, 20};
inline constexpr float hud_outline = 1;
inline constexpr float message_outline = 2.5f;

struct PlacedText {
    float x;
    float y;
    TextLook look;
};

constexpr TextAnchor anchor(TextAlign align) { return align == TextAlign::centre ? TextAnchor::centre : TextAnchor::left; }

constexpr PlacedText placed(const TextPlace& place, Rgba colour, bool bold, float outline, float line_spacing = 1) {
    return {place.x, place.y, {static_cast<int>(place.size), colour, bold, outline, anchor(place.align), line_spacing}};
}

// The HUD's numbers; the score's second line sits closer under the first.
inline constexpr PlacedText punkty = placed(punkty_place, {255, 255, 0}, true, hud_outline, 0.8f);
inline constexpr PlacedText bonusy = placed(bonusy_place, {255, 0, 0}, true, hud_outline);
inline constexpr PlacedText boom = placed(boom_place, {0, 255, 255}, true, hud_outline);

// The messages over the board.
inline constexpr PlacedText gameover = placed(gameover_place, {255, 0, 0}, false, message_outline);
inline constexpr PlacedText win = placed(win_place, {90, 235, 90}, false, message_outline);
inline constexpr PlacedText pauza = placed(pauza_place, {255, 255, 0}, false, message_outline);
inline constexpr PlacedText wznow = placed(wznow_place, {255, 255, 255}, false, message_outline);
inline constexpr PlacedText dalej = placed(dalej_place, {255, 255, 255}, false, message_outline);
inline constexpr PlacedText nowy_rekord = placed(nowy_rekord_place, {255, 255, 0}, true, message_outline);

// The replay viewer's line over the top of the field.
inline constexpr PlacedText replay_overlay{175, 3, {12, {255, 255, 255}, true, message_outline, TextAnchor::centre}};

// The ball tints: the pictures multiplied by them.
inline constexpr Rgba red_tint{255, 145, 145};
inline constexpr Rgba blue_tint{150, 180, 255};

// The round wheel.
inline constexpr Rgba wheel_disc{0, 255, 0};
inline constexpr float wheel_disc_radius = 120;
// The backdrop darkened and slightly see-through, so the green disc shows faintly.
inline constexpr Rgba wheel_backdrop{50, 50, 50, 200};
inline constexpr Rgba open_fill{255, 255, 0};
inline constexpr Rgba open_number{40, 30, 10};
inline constexpr Rgba locked_fill{40, 55, 110};
inline constexpr Rgba locked_rim{125, 135, 165};
inline constexpr Rgba locked_number{150, 160, 190};
inline constexpr Rgba top_rim_colour{255, 0, 0};
inline constexpr float top_rim = 2;
inline constexpr float locked_rim_width = 1;
inline constexpr int number_size = 11;
inline constexpr PlacedText runda = placed(runda_place, {255, 255, 0}, true, 0);
inline constexpr PlacedText round_name = placed(round_name_place, {255, 255, 255}, false, 0);
inline constexpr PlacedText rekord{175, 52, {14, {255, 255, 255}, false, 0, TextAnchor::centre}};
inline constexpr float hint_y = 304;
inline constexpr float colours_y = 324;
inline constexpr int hint_size = 13;
inline constexpr Rgba hint_key{255, 215, 90};
inline constexpr Rgba hint_words{210, 228, 255};

// The main menu's entry pictures stand under its title.
inline constexpr float menu_entries_y = 55;

}  // namespace bublarium::page_look
