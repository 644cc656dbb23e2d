// Chooses what one ball looks like in a frame by its colour and kind, without any window.
#pragma once

#include <iosfwd>

#include "ground/ball_shape.hpp"
#include "ground/codes.hpp"
#include "ground/state.hpp"

namespace bublarium {

// Whether slot i's colour and kind have a picture; an invalid pair is reported every frame.
inline bool has_valid_look(const State& s, int i) {
    switch (s.kolor[i]) {
        case kolor_green:
        case kolor_yellow:
        case kolor_red:
        case kolor_blue:
        case kolor_cyan: {
            const int kind = s.specjal[i];
            return kind == specjal_plain || (kind >= specjal_target && kind <= specjal_question) ||
                   (kind >= specjal_ice && kind <= specjal_universal);
        }
        case kolor_lost:
        case kolor_sinking:
        case kolor_question: return true;
        default: return false;
    }
}

// Chooses the picture and tint of slot i by its colour and kind; invalid codes are reported on `console`.
void choose_look(const State& s, int i, BallShape& shape, std::ostream& console);

}  // namespace bublarium
