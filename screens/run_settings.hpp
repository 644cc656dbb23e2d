// The settings of this run: those kept in ustawienia.txt, with what the command line says laid over them
// for this run only. A change the player makes is kept in the file; what the command line said is not,
// so that `--mute` once leaves the next plain start as it was.
#pragma once

#include <optional>
#include <string>

#include "ground/texts.hpp"
#include "menus/settings.hpp"

namespace bublarium {

class RunSettings {
public:
    // `kept` as read from `path`, `shown` the same with the command line's options.
    RunSettings(std::string path, const Settings& kept, const Settings& shown);

    const Settings& shown() const { return shown_; }
    // The player's change, in effect at once; the settings it changed are saved, and only those.
    void change(const Settings& now);

private:
    std::string path_;
    Settings kept_;
    Settings shown_;
};

// The sign a change of the sound's switches shows for this many frames ("Dźwięk wyłączony"), or nothing.
constexpr int sign_frames = 90;
// Where the sign stands: a band over the field's bottom-left corner.
constexpr float sign_left = 6;
constexpr float sign_top = 326;
constexpr float sign_height = 16;
std::optional<TextKey> switch_sign(const Settings& before, const Settings& after);

}  // namespace bublarium
