// What the page should hear: each step's effects, the tune that plays and the volume, with the settings
// kept in ustawienia.txt as on the desktop. The page's script plays them through Web Audio.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/frame_cues.hpp"
#include "screens/app_input.hpp"
#include "screens/menu_key_sounds.hpp"
#include "screens/sound_files.hpp"
#include "screens/run_settings.hpp"

namespace bublarium {

enum class PageTune { none, play, menus };

class PageSounds {
public:
    // The settings kept in `settings_path`.
    explicit PageSounds(const std::string& settings_path);

    // A frame of play: its effects; its tune holds while the round is paused.
    void play_frame(const FrameCues& cues, bool paused);
    void play(sounds::Sound effect);
    void play_tune(PageTune tune);
    // M switches the effects, N the music; the choice is saved, as a change of the settings is.
    void switch_effects();
    void switch_music();
    const Settings& settings() const { return settings_.shown(); }
    void change_settings(const Settings& now);
    // The sign a switch of the sound asked for since the last call, or nothing.
    std::optional<TextKey> take_sign();
    // The menus' sounds for a frame's keys (see MenuKeySounds).
    void hear_menu_keys(const AppInput& input, bool wheel);
    void menus_stepped(bool menus_open);

    // The effects since the last call, as their files' names under pliki/.
    std::vector<std::string> take_effects();
    // The file of the tune to play now, or nothing when the music is off.
    std::string tune_file() const;
    bool music_held() const { return held_; }

private:
    RunSettings settings_;
    std::optional<TextKey> sign_;
    PageTune tune_ = PageTune::none;
    bool held_ = false;
    std::vector<std::string> effects_;
    MenuKeySounds key_sounds_;
};

}  // namespace bublarium
