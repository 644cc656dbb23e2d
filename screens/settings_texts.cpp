#include "screens/settings_texts.hpp"

#include <array>

#include "screens/language.hpp"

namespace bublarium {
namespace {

constexpr std::array<TextKey, settings_row_count> row_names{
    TextKey::setting_effects, TextKey::setting_music,    TextKey::setting_volume,       TextKey::setting_full_screen,
    TextKey::setting_scale,   TextKey::setting_language, TextKey::setting_keyboard_aim, TextKey::setting_aim_help};

std::string on_off(bool on) { return shown_text(on ? TextKey::value_on : TextKey::value_off); }

}  // namespace

TextKey row_name(SettingsRow row) { return row_names[static_cast<std::size_t>(row)]; }

std::string value_text(const Settings& settings, SettingsRow row) {
    switch (row) {
        case SettingsRow::efekty: return on_off(settings.efekty);
        case SettingsRow::muzyka: return on_off(settings.muzyka);
        case SettingsRow::glosnosc: return std::to_string(settings.glosnosc) + " %";
        case SettingsRow::pelny_ekran: return on_off(settings.pelny_ekran);
        case SettingsRow::skala:
            return settings.skala == desktop_scale ? shown_text(TextKey::scale_desktop)
                                                   : "x" + std::to_string(settings.skala);
        case SettingsRow::jezyk:
            // Each language by its own name, as its catalogue gives it; one whose catalogue is missing by its
            // code, not by the Polish name its lookup would fall back to.
            if (settings.jezyk.empty()) return shown_text(TextKey::language_desktop);
            return catalogue_of(settings.jezyk) ? text(TextKey::language_name, Language(settings.jezyk)) : settings.jezyk;
        case SettingsRow::celowanie_klawiatura: return on_off(settings.celowanie_klawiatura);
        case SettingsRow::pomoc_celowania: return on_off(settings.pomoc_celowania);
    }
    return {};
}

}  // namespace bublarium
