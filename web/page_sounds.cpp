#include "web/page_sounds.hpp"

#include <utility>

#include "screens/cue_sounds.hpp"

namespace bublarium {

PageSounds::PageSounds(SoundSettings settings) : settings_(settings) {}

void PageSounds::play_frame(const FrameCues& cues) {
    tune_ = PageTune::play;
    for (const sounds::Sound effect : cue_sounds(cues)) play(effect);
}

void PageSounds::play(sounds::Sound effect) {
    if (settings_.efekty) effects_.emplace_back(sounds::sound_file(effect).name);
}

void PageSounds::switch_effects() {
    settings_.efekty = !settings_.efekty;
    save_sound_settings(sound_settings_file_name, settings_);
}

void PageSounds::switch_music() {
    settings_.muzyka = !settings_.muzyka;
    save_sound_settings(sound_settings_file_name, settings_);
}

void PageSounds::hear_menu_keys(const AppInput& input, bool wheel) {
    for (const sounds::Sound sound : key_sounds_.hear(input, wheel)) play(sound);
}

void PageSounds::menus_stepped(bool menus_open) {
    if (const std::optional<sounds::Sound> sound = key_sounds_.stepped(menus_open)) play(*sound);
}

std::vector<std::string> PageSounds::take_effects() { return std::exchange(effects_, {}); }

std::string PageSounds::tune_file() const {
    if (!settings_.muzyka || tune_ == PageTune::none) return "";
    return sounds::sound_file(tune_ == PageTune::play ? sounds::Sound::play_music : sounds::Sound::menu_music).name;
}

}  // namespace bublarium
