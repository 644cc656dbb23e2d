// The player's settings, as the settings menu changes them and ustawienia.txt keeps them.
#pragma once

#include <string>
#include <vector>

namespace bublarium {

// The volume of everything heard, in percent, changed in steps.
constexpr int full_volume = 100;
constexpr int volume_step = 10;
// The scale that lets the desktop choose (the largest window within 80 % of it).
constexpr int desktop_scale = 0;
// A window of 350·N pixels beyond this would not fit any screen made today.
constexpr int largest_scale_setting = 12;

struct Settings {
    bool efekty = true;
    bool muzyka = true;
    int glosnosc = full_volume;
    bool pelny_ekran = false;
    int skala = desktop_scale;
    std::string jezyk;  // a catalogue's code; empty for the desktop's language
    bool celowanie_klawiatura = true;
    // The aim guide's whole path dotted with every shot, not only with bonus shots: off, as the game is.
    bool pomoc_celowania = false;

    friend bool operator==(const Settings& a, const Settings& b) {
        return a.efekty == b.efekty && a.muzyka == b.muzyka && a.glosnosc == b.glosnosc &&
               a.pelny_ekran == b.pelny_ekran && a.skala == b.skala && a.jezyk == b.jezyk &&
               a.celowanie_klawiatura == b.celowanie_klawiatura && a.pomoc_celowania == b.pomoc_celowania;
    }
    friend bool operator!=(const Settings& a, const Settings& b) { return !(a == b); }
};

// What the host offers beyond on and off: the scales that fit its screen, the languages it has catalogues of.
struct SettingsChoices {
    int largest_scale = 1;
    std::vector<std::string> languages;
};

}  // namespace bublarium
