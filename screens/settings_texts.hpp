// What the settings screen says of each row, in the shown language, for the window and the page alike.
#pragma once

#include <string>

#include "ground/texts.hpp"
#include "menus/settings_menu.hpp"

namespace bublarium {

TextKey row_name(SettingsRow row);
// The row's value as the screen shows it: "tak", "80 %", "x2", "English".
std::string value_text(const Settings& settings, SettingsRow row);

}  // namespace bublarium
