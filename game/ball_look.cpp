#include "game/ball_look.hpp"

#include <ostream>

#include "ground/state.hpp"

namespace bublarium {
namespace {

constexpr Picture plain_pictures[] = {Picture::Kula1, Picture::Kula2, Picture::Kula3, Picture::Kula4, Picture::Kula5};
constexpr Tint colour_tints[] = {Tint::Green, Tint::Yellow, Tint::Red, Tint::Blue, Tint::Cyan};

void choose_by_kind(const State& s, int i, BallShape& shape, std::ostream& console) {
    const int colour = s.kolor[i] - 1;
    const Tint tint = colour_tints[colour];
    switch (s.specjal[i]) {
        case 0: shape.picture = plain_pictures[colour]; break;
        case 2:
            shape.picture = Picture::Target;
            shape.tint = tint;
            break;
        case 3:
            shape.picture = Picture::Przenikanie;
            shape.tint = tint;
            break;
        case 4:
            shape.picture = Picture::Pytanie;
            shape.tint = tint;
            break;
        case 11: shape.picture = Picture::Lod; break;
        case 12: shape.picture = Picture::Jajo1; break;
        case 13: shape.picture = Picture::Jajo2; break;
        case 14:
            shape.picture = Picture::Spanie;
            shape.tint = tint;
            break;
        case 15: shape.picture = Picture::Uniwersal; break;
        default: console << "zly specjal" << i << '\n'; break;
    }
}

}  // namespace

void choose_look(const State& s, int i, BallShape& shape, std::ostream& console) {
    switch (s.kolor[i]) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 5: choose_by_kind(s, i, shape, console); break;
        case 6: shape.picture = Picture::Kula6; break;
        case 7: shape.picture = Picture::Kula7; break;
        case 10: shape.picture = Picture::Pytanie; break;
        default: console << "zly kolor"; break;
    }
}

}  // namespace bublarium
