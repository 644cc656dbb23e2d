/*
 * Keeps two sets of settings: the shown ones, with the command line laid over them, and the kept
 * ones read from the file. `change` copies into the kept set only the fields the player changed
 * against the shown set, and writes the file only when the kept set changed.
 */
#include "screens/run_settings.hpp"

#include <utility>

#include "screens/settings_file.hpp"

namespace bublarium {
namespace {

// The kept setting follows the shown one where the player changed it.
template <typename Value>
void follow(Value Settings::*setting, const Settings& before, const Settings& now, Settings& kept) {
    if (before.*setting != now.*setting) kept.*setting = now.*setting;
}

}  // namespace

RunSettings::RunSettings(std::string path, const Settings& kept, const Settings& shown)
    : path_(std::move(path)), kept_(kept), shown_(shown) {}

void RunSettings::change(const Settings& now) {
    // For example, after `--mute` with effects kept on, turning the music back on copies only
    // `muzyka`, and the file keeps its effects as they were.
    const Settings kept_before = kept_;
    follow(&Settings::efekty, shown_, now, kept_);
    follow(&Settings::muzyka, shown_, now, kept_);
    follow(&Settings::glosnosc, shown_, now, kept_);
    follow(&Settings::pelny_ekran, shown_, now, kept_);
    follow(&Settings::skala, shown_, now, kept_);
    follow(&Settings::jezyk, shown_, now, kept_);
    follow(&Settings::celowanie_klawiatura, shown_, now, kept_);
    follow(&Settings::pomoc_celowania, shown_, now, kept_);
    shown_ = now;
    // A change that leaves every kept value as it was writes nothing.
    if (kept_ != kept_before) save_settings(path_, kept_);
}

std::optional<TextKey> switch_sign(const Settings& before, const Settings& after) {
    // Effects are checked first, so a change of both switches shows the effects sign.
    if (before.efekty != after.efekty) return after.efekty ? TextKey::sign_effects_on : TextKey::sign_effects_off;
    if (before.muzyka != after.muzyka) return after.muzyka ? TextKey::sign_music_on : TextKey::sign_music_off;
    return std::nullopt;
}

}  // namespace bublarium
