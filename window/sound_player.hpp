// The game's effects and music through SFML's audio module, switched with M and N.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SFML/Window/Keyboard.hpp>

#include "game/frame_cues.hpp"
#include "screens/sound_files.hpp"
#include "screens/sound_settings.hpp"

namespace bublarium {

enum class Tune { play, menus };

class SoundPlayer {
public:
    // Loads the effects and opens both tunes from pliki/. Without an audio device nothing is loaded
    // and nothing plays, which is said once on standard error. `settings_path` keeps the switches.
    SoundPlayer(SoundSettings settings, std::string settings_path);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // A frame of play: its tune, and one effect per kind of cue.
    void play_frame(const FrameCues& cues);
    // Starts at once and never waits: a busy moment takes the voice of the oldest sound.
    void play(sounds::Sound effect);
    // Goes on where it was paused when it last gave way to the other tune.
    void play_tune(Tune tune);
    // M switches the effects and N the music, and the choice is saved; other keys do nothing here.
    void switch_key(sf::Keyboard::Key key);
    // Before the process ends without unwinding (the menus end it with std::exit): stops every sound
    // and lets go of the device, which OpenAL would otherwise find still open at its clean-up.
    void close();

private:
    struct Device;

    void start(sounds::Sound effect, float volume);
    void follow_music_switch();

    SoundSettings settings_;
    std::string settings_path_;
    std::optional<Tune> tune_;
    std::unique_ptr<Device> device_;  // null without an audio device
};

}  // namespace bublarium
