// What one ball looks like in a frame: position, size, picture and tint, chosen without any window.
#pragma once

#include <iosfwd>

#include "core/state.hpp"

namespace bublarium {

// The pictures a ball can carry, one per file of the asset folder.
enum class Picture {
    None,
    Kula1, Kula2, Kula3, Kula4, Kula5, Kula6, Kula7,
    Uniwersal, Target, Przenikanie, Pytanie, Lod, Jajo1, Jajo2, Spanie,
};

// Fill colour multiplied into the picture: the library's named colours.
enum class Tint { White, Green, Yellow, Red, Blue, Cyan };

// The hexagon of one slot as the ball pass hands it to the window.
struct BallShape {
    int slot = 0;
    float radius = 12;
    float origin_x = 12;
    float origin_y = 12;
    float x = 0;
    float y = 0;
    Picture picture = Picture::None;
    Tint tint = Tint::White;
    bool outline = false;  // black, 3 pixels: the pass-through shot
};

// Whether slot i's colour and kind have a picture; an invalid pair is reported every frame.
inline bool has_valid_look(const State& s, int i) {
    switch (s.kolor[i]) {
        case 1: case 2: case 3: case 4: case 5: {
            const int kind = s.specjal[i];
            return kind == 0 || (kind >= 2 && kind <= 4) || (kind >= 11 && kind <= 15);
        }
        case 6: case 7: case 10: return true;
        default: return false;
    }
}

// Chooses the picture and tint of slot i by its colour and kind; invalid codes are reported on `console`.
void choose_look(const State& s, int i, BallShape& shape, std::ostream& console);

}  // namespace bublarium
