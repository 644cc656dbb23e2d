// What one ball looks like in a frame: position, size, picture and tint, as the window draws it.
#pragma once

namespace bublarium {

// The pictures a ball can carry, one per file of the asset folder.
enum class Picture {
    None,
    Kula1,
    Kula2,
    Kula3,
    Kula4,
    Kula5,
    Kula6,
    Kula7,
    Uniwersal,
    Target,
    Przenikanie,
    Pytanie,
    Lod,
    Jajo1,
    Jajo2,
    Spanie,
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

}  // namespace bublarium
