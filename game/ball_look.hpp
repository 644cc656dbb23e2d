// Chooses what one ball looks like in a frame by its colour and kind, without any window.
#pragma once

#include <iosfwd>

#include "ground/ball_shape.hpp"
#include "ground/state.hpp"

namespace bublarium {

// Whether slot i's colour and kind have a picture; an invalid pair is reported every frame.
inline bool has_valid_look(const State& s, int i) {
    switch (s.kolor[i]) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: {
            const int kind = s.specjal[i];
            return kind == 0 || (kind >= 2 && kind <= 4) || (kind >= 11 && kind <= 15);
        }
        case 6:
        case 7:
        case 10: return true;
        default: return false;
    }
}

// Chooses the picture and tint of slot i by its colour and kind; invalid codes are reported on `console`.
void choose_look(const State& s, int i, BallShape& shape, std::ostream& console);

}  // namespace bublarium
