/*
 * Collects what the page's sound script should do each step: effects are queued as file names,
 * while the current tune, its hold flag and a pending sign are kept as state. The page drains
 * effects and the sign with the take_ calls and reads the tune and hold through tune_file and
 * music_held. Sound switches go through change_settings, which both records a sign and stores the
 * new settings.
 */
#include "web/page_sounds.hpp"

#include <utility>

#include "screens/cue_sounds.hpp"
#include "screens/settings_file.hpp"

namespace bublarium {

namespace {

RunSettings read_run_settings(const std::string& path) {
    const Settings kept = read_settings(path);
    // The settings read from the file fill both settings slots after the path.
    return {path, kept, kept};
}

}  // namespace

PageSounds::PageSounds(const std::string& settings_path) : settings_(read_run_settings(settings_path)) {}

// Every frame of play selects the play tune and sets the hold to whether the round is paused.
void PageSounds::play_frame(const FrameCues& cues, bool paused) {
    tune_ = PageTune::play;
    held_ = paused;
    for (const sounds::Sound effect : cue_sounds(cues)) play(effect);
}

void PageSounds::play(sounds::Sound effect) {
    // With effects off, the effect is dropped, not queued for later.
    if (settings().efekty) effects_.emplace_back(sounds::sound_file(effect).name);
}

void PageSounds::switch_effects() {
    Settings now = settings();
    now.efekty = !now.efekty;
    change_settings(now);
}

void PageSounds::switch_music() {
    Settings now = settings();
    now.muzyka = !now.muzyka;
    change_settings(now);
}

void PageSounds::change_settings(const Settings& now) {
    // The sign is found by comparing the old settings with the new before they change; a change
    // with no sign leaves an earlier untaken sign in place.
    if (const std::optional<TextKey> sign = switch_sign(settings(), now)) sign_ = sign;
    settings_.change(now);
}

std::optional<TextKey> PageSounds::take_sign() { return std::exchange(sign_, std::nullopt); }

void PageSounds::play_tune(PageTune tune) {
    tune_ = tune;
    // Only the play tune can be held; switching to menus or none always releases it.
    if (tune != PageTune::play) held_ = false;
}

void PageSounds::hear_menu_keys(const AppInput& input, bool wheel) {
    for (const sounds::Sound sound : key_sounds_.hear(input, wheel)) play(sound);
}

void PageSounds::menus_stepped(bool menus_open) {
    if (const std::optional<sounds::Sound> sound = key_sounds_.stepped(menus_open)) play(*sound);
}

std::vector<std::string> PageSounds::take_effects() { return std::exchange(effects_, {}); }

std::string PageSounds::tune_file() const {
    // An empty name means silence, either because music is off or because no tune is chosen.
    if (!settings().muzyka || tune_ == PageTune::none) return "";
    return sounds::sound_file(tune_ == PageTune::play ? sounds::Sound::play_music : sounds::Sound::menu_music).name;
}

}  // namespace bublarium
