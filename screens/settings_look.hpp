// How the settings screen, the reset question and the sound's sign look: the sizes of their letters and
// their colours, which the desktop window and the page both draw them with.
#pragma once

namespace bublarium {

// An sRGB colour with its opacity, 0..255 each.
struct LookColour {
    int r;
    int g;
    int b;
    int a = 255;
};

// The letters' sizes: the screen's title, its rows (and the question's line and answers), the notes.
constexpr int settings_title_size = 22;
constexpr int settings_row_size = 13;
constexpr int settings_note_size = 9;
// A row's letters stand on one line whatever their ink: the top of the text's line lies this share of
// its size above the row's middle, so that capitals centre on it. Every row's gap is then the rows' own.
constexpr float letters_middle_share = 0.6f;

constexpr LookColour settings_background{20, 24, 48};
constexpr LookColour chosen_row{70, 90, 160};
constexpr LookColour settings_letters{255, 255, 255};
constexpr LookColour quiet_letters{190, 190, 210};
// The dark panel under the main menu's "Ustawienia"; the reset question's, opaque so that the menu under
// it never shows through its letters; the question panel's edge.
constexpr LookColour dark_panel{0, 0, 0, 220};
constexpr LookColour question_panel{0, 0, 0};
constexpr LookColour panel_edge{255, 230, 120};
constexpr float panel_edge_width = 2;

// The sound's sign ("Dźwięk wyłączony"): its letters on a see-through dark band.
constexpr int sign_letter_size = 9;
constexpr LookColour sign_letters{255, 230, 120};
constexpr LookColour sign_band{0, 0, 0, 200};

}  // namespace bublarium
