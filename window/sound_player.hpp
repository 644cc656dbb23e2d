// The game's effects and music through SFML's audio module, as the run's settings have them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/frame_cues.hpp"
#include "screens/sound_files.hpp"
#include "menus/settings.hpp"

namespace bublarium {

enum class Tune { play, menus };

class SoundPlayer {
public:
    // Loads the effects and opens both tunes from pliki/. Without an audio device nothing is loaded
    // and nothing plays, which is said once on standard error.
    explicit SoundPlayer(const Settings& settings);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // A frame of play: its tune, and one effect per kind of cue.
    void play_frame(const FrameCues& cues);
    // Starts at once and never waits: a busy moment takes the voice of the oldest sound.
    void play(sounds::Sound effect);
    // Goes on where it was paused when it last gave way to the other tune.
    void play_tune(Tune tune);
    // The effects, the music and the volume as `settings` have them from now on.
    void follow(const Settings& settings);
    // The music of play holds while the round is paused and goes on where it held.
    void hold_music(bool held);
    // Before the process ends without unwinding (the menus end it with std::exit): stops every sound
    // and lets go of the device, which OpenAL would otherwise find still open at its clean-up.
    void close();

private:
    struct Device;

    void start(sounds::Sound effect, float volume);
    void follow_music_switch();

    bool efekty_;
    bool muzyka_;
    bool held_ = false;
    std::optional<Tune> tune_;
    std::unique_ptr<Device> device_;  // null without an audio device
};

}  // namespace bublarium
