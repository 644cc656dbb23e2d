// Where the HUD's texts and the messages over the board stand, in field pixels, and their letter
// sizes, with the round wheel's heading: the game window, the page and the board pictures all place
// them from here.
#pragma once

#include "ground/geometry.hpp"

namespace bublarium {

// A text's x is its left edge, or the middle of its widest line when it is centred there.
enum class TextAlign { left, centre };

struct TextPlace {
    float x;
    float y;
    unsigned int size;
    TextAlign align;
};

// The headlines stand on the field's middle, above the cannon.
constexpr float field_centre_x = cannon_x;

// The numbers share the strip under the field's bar between the walls and the cannon's ring: the
// bonus and the score left of the ring, the ceiling's count right of it, at a size at which the widest
// value of each still fits beside the ring.
constexpr unsigned int hud_size = 20;
inline constexpr TextPlace bonusy_place{36, 281, hud_size, TextAlign::left};
inline constexpr TextPlace punkty_place{36, 302, hud_size, TextAlign::left};
inline constexpr TextPlace boom_place{214, 284, hud_size, TextAlign::left};

// A round's end: a new record over the message, the message, and what a click does under it. The pause
// has a place of its own lower down, so pausing after a round's end shows both apart.
constexpr unsigned int message_size = 30;
inline constexpr TextPlace nowy_rekord_place{field_centre_x, 105, 22, TextAlign::centre};
inline constexpr TextPlace gameover_place{field_centre_x, 140, message_size, TextAlign::centre};
inline constexpr TextPlace win_place{field_centre_x, 140, message_size, TextAlign::centre};
inline constexpr TextPlace dalej_place{field_centre_x, 185, 18, TextAlign::centre};
inline constexpr TextPlace pauza_place{field_centre_x, 225, message_size, TextAlign::centre};
// Under the pause, the key that ends it; above the HUD's numbers.
inline constexpr TextPlace wznow_place{field_centre_x, 258, 14, TextAlign::centre};

// The wheel's heading, and the round's name under it, above the record line.
inline constexpr TextPlace runda_place{field_centre_x, 8, 25, TextAlign::centre};
inline constexpr TextPlace round_name_place{field_centre_x, 36, 14, TextAlign::centre};

}  // namespace bublarium
