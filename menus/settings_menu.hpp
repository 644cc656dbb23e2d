// The settings menu `ustawienia`, opened from the title menu: one row a setting; Up and Down choose a row,
// Left and Right change its value within its bounds, Enter steps it on (round to the first value after the
// last), Escape goes back. A click on a row's name works as Enter, on its value's left or right half as
// Left or Right; a click on the back line goes back.
#pragma once

#include "menus/menu_pointer.hpp"
#include "menus/menu_screen.hpp"
#include "menus/settings.hpp"

namespace bublarium {

// The rows, from the top, `ustawienia_wybor`.
enum class SettingsRow { efekty, muzyka, glosnosc, pelny_ekran, skala, jezyk, celowanie_klawiatura, pomoc_celowania };
constexpr int settings_row_count = 8;

// Where the menu draws its rows, in the field's coordinates: the names from the left column, the values
// centred on the right one.
constexpr int settings_first_row_y = 76;
constexpr int settings_row_spacing = 27;
constexpr int settings_row_half_height = 12;
constexpr int settings_name_x = 30;
constexpr int settings_value_centre_x = 255;
constexpr int settings_row_left = 20;
constexpr int settings_row_right = 330;
constexpr int settings_back_y = 318;
// The screen's title above the rows, and the note on the language between them and the back line.
constexpr int settings_title_y = 22;
constexpr int settings_note_y = 292;

// The row under the point, or -1 for none; whether the point is on the back line.
int settings_row_at(FieldPoint point);
bool on_settings_back(FieldPoint point);

class SettingsMenu {
public:
    SettingsMenu(const Settings& settings, SettingsChoices choices);

    // True when the event leaves the menu (back to the title menu).
    bool handle(const MenuEvent& event);
    const Settings& settings() const { return settings_; }
    int wybor() const { return wybor_; }
    void draw(MenuScreen& screen) const { screen.draw_settings(settings_, wybor_); }

private:
    // One step of the chosen row's value: -1 or +1; `round` goes from the last value to the first.
    void change(int step, bool round);

    Settings settings_;
    SettingsChoices choices_;
    int wybor_ = 0;
};

}  // namespace bublarium
