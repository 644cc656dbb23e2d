// What the page should hear: each step's effects and the tune that plays, with the M and N switches
// kept in ustawienia.txt as on the desktop. The page's script plays them through Web Audio.
#pragma once

#include <string>
#include <vector>

#include "game/frame_cues.hpp"
#include "screens/app_input.hpp"
#include "screens/menu_key_sounds.hpp"
#include "screens/sound_files.hpp"
#include "screens/settings_file.hpp"

namespace bublarium {

enum class PageTune { none, play, menus };

class PageSounds {
public:
    explicit PageSounds(SoundSettings settings);

    void play_frame(const FrameCues& cues);
    void play(sounds::Sound effect);
    void play_tune(PageTune tune) { tune_ = tune; }
    // M switches the effects, N the music; the choice is saved.
    void switch_effects();
    void switch_music();
    // The menus' sounds for a frame's keys (see MenuKeySounds).
    void hear_menu_keys(const AppInput& input, bool wheel);
    void menus_stepped(bool menus_open);

    // The effects since the last call, as their files' names under pliki/.
    std::vector<std::string> take_effects();
    // The file of the tune to play now, or nothing when the music is off.
    std::string tune_file() const;

private:
    SoundSettings settings_;
    PageTune tune_ = PageTune::none;
    std::vector<std::string> effects_;
    MenuKeySounds key_sounds_;
};

}  // namespace bublarium
