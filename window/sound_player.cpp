#include "window/sound_player.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <vector>

#include <SFML/Audio/Listener.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include "screens/cue_sounds.hpp"
#include "window/audio_device.hpp"

namespace bublarium {
namespace {

// Enough for a landing, its pop, a fall and a win at once; more would only blur a burst.
constexpr std::size_t voice_count = 6;
// In percent of each file's own level. The files carry their balance (soft bounces, loud round ends,
// the music under the effects); these leave the headroom for sounds that start together.
constexpr float effects_volume = 75;
constexpr float music_volume = 50;

std::string file_path(sounds::Sound sound) { return std::string("pliki/") + sounds::sound_file(sound).name; }

}  // namespace

struct SoundPlayer::Device {
    std::map<sounds::Sound, sf::SoundBuffer> effects;  // those that loaded
    std::array<sf::Sound, voice_count> voices;
    std::array<std::uint64_t, voice_count> started{};  // when each voice began its sound, in plays
    std::uint64_t plays = 0;
    sf::Music play_music;
    sf::Music menu_music;
    bool play_music_open = false;
    bool menu_music_open = false;

    Device() {
        for (const sounds::SoundFile& file : sounds::sound_files) {
            if (file.kind == sounds::SoundKind::effect && !effects[file.sound].loadFromFile(file_path(file.sound))) {
                effects.erase(file.sound);
            }
        }
        play_music_open = open_tune(play_music, sounds::Sound::play_music);
        menu_music_open = open_tune(menu_music, sounds::Sound::menu_music);
    }

    static bool open_tune(sf::Music& music, sounds::Sound sound) {
        if (!music.openFromFile(file_path(sound))) {
            return false;
        }
        music.setLoop(true);
        music.setVolume(music_volume);
        return true;
    }

    // A free voice, or else the one whose sound began first.
    sf::Sound& voice() {
        std::size_t chosen = 0;
        for (std::size_t i = 0; i < voice_count; ++i) {
            if (voices[i].getStatus() != sf::Sound::Playing) {
                chosen = i;
                break;
            }
            if (started[i] < started[chosen]) {
                chosen = i;
            }
        }
        started[chosen] = ++plays;
        return voices[chosen];
    }

    // The tune's music, or nullptr when its file did not open.
    sf::Music* music(Tune tune) {
        if (tune == Tune::play) {
            return play_music_open ? &play_music : nullptr;
        }
        return menu_music_open ? &menu_music : nullptr;
    }
};

SoundPlayer::SoundPlayer(const Settings& settings) : efekty_(settings.efekty), muzyka_(settings.muzyka) {
    if (audio_device_present()) {
        device_ = std::make_unique<Device>();
        sf::Listener::setGlobalVolume(static_cast<float>(settings.glosnosc));
    } else {
        std::cerr << "bublarium: no audio device, so the game runs silent\n";
    }
}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::play_frame(const FrameCues& cues) {
    play_tune(Tune::play);
    const std::vector<sounds::Sound> effects = cue_sounds(cues);
    // Sounds that start on the same sample add up: each is quieter by the root of their number, so a
    // landing with its pop, fall and win peaks as two sounds would and stays below full scale.
    const float volume = effects_volume / std::sqrt(static_cast<float>(std::max<std::size_t>(effects.size(), 1)));
    for (const sounds::Sound effect : effects) {
        start(effect, volume);
    }
}

void SoundPlayer::play(sounds::Sound effect) { start(effect, effects_volume); }

void SoundPlayer::start(sounds::Sound effect, float volume) {
    if (!device_ || !efekty_) {
        return;
    }
    const auto loaded = device_->effects.find(effect);
    if (loaded == device_->effects.end()) {
        return;
    }
    sf::Sound& voice = device_->voice();
    voice.setBuffer(loaded->second);
    voice.setVolume(volume);
    voice.play();
}

void SoundPlayer::play_tune(Tune tune) {
    if (tune_ != tune) {
        tune_ = tune;
        follow_music_switch();
    }
}

// Pausing keeps each tune's streaming thread: starting again only resumes it, so no call here waits.
void SoundPlayer::follow_music_switch() {
    if (!device_) {
        return;
    }
    for (const Tune tune : {Tune::play, Tune::menus}) {
        sf::Music* music = device_->music(tune);
        if (music == nullptr) {
            continue;
        }
        const bool wanted = muzyka_ && tune_ == tune && !(held_ && tune == Tune::play);
        if (wanted && music->getStatus() != sf::Music::Playing) {
            music->play();
        } else if (!wanted && music->getStatus() == sf::Music::Playing) {
            music->pause();
        }
    }
}

void SoundPlayer::follow(const Settings& settings) {
    if (efekty_ && !settings.efekty && device_) {
        for (sf::Sound& voice : device_->voices) voice.stop();
    }
    efekty_ = settings.efekty;
    muzyka_ = settings.muzyka;
    if (device_) sf::Listener::setGlobalVolume(static_cast<float>(settings.glosnosc));
    follow_music_switch();
}

void SoundPlayer::hold_music(bool held) {
    if (held_ != held) {
        held_ = held;
        follow_music_switch();
    }
}

void SoundPlayer::close() { device_.reset(); }

}  // namespace bublarium
