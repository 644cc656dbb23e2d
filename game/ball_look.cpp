/*
 * Picks a ball's picture and tint from slot i's colour code and kind code. The five playing
 * colours go on to a choice by kind that indexes two parallel tables; the lost, sinking and
 * question colours each take a fixed picture and no tint. An unknown code prints a message and
 * leaves the shape as it was.
 */
#include "game/ball_look.hpp"

#include <ostream>

#include "ground/codes.hpp"
#include "ground/state.hpp"

namespace bublarium {
namespace {

// Both tables are indexed by colour code minus kolor_green, so the five colour codes must run
// consecutively in the order of the switch below: a colour two above kolor_green picks Kula3 and
// Tint::Red.
constexpr Picture plain_pictures[] = {Picture::Kula1, Picture::Kula2, Picture::Kula3, Picture::Kula4, Picture::Kula5};
constexpr Tint colour_tints[] = {Tint::Green, Tint::Yellow, Tint::Red, Tint::Blue, Tint::Cyan};

void choose_by_kind(const State& s, int i, BallShape& shape, std::ostream& console) {
    const int colour = s.kolor[i] - kolor_green;
    const Tint tint = colour_tints[colour];
    // Plain balls are told apart by picture alone. Target, pass-through, question and sleeping
    // balls share one picture each and carry the colour as a tint. Ice, both eggs and universal
    // show no colour.
    switch (s.specjal[i]) {
        case specjal_plain: shape.picture = plain_pictures[colour]; break;
        case specjal_target:
            shape.picture = Picture::Target;
            shape.tint = tint;
            break;
        case specjal_pass_through:
            shape.picture = Picture::Przenikanie;
            shape.tint = tint;
            break;
        case specjal_question:
            shape.picture = Picture::Pytanie;
            shape.tint = tint;
            break;
        case specjal_ice: shape.picture = Picture::Lod; break;
        case specjal_egg_one_hit: shape.picture = Picture::Jajo1; break;
        case specjal_egg_two_hits: shape.picture = Picture::Jajo2; break;
        case specjal_sleeping:
            shape.picture = Picture::Spanie;
            shape.tint = tint;
            break;
        case specjal_universal: shape.picture = Picture::Uniwersal; break;
        // The picture stays as the caller set it; the slot number follows the message.
        default: console << "zly specjal" << i << '\n'; break;
    }
}

}  // namespace

void choose_look(const State& s, int i, BallShape& shape, std::ostream& console) {
    switch (s.kolor[i]) {
        case kolor_green:
        case kolor_yellow:
        case kolor_red:
        case kolor_blue:
        case kolor_cyan: choose_by_kind(s, i, shape, console); break;
        case kolor_lost: shape.picture = Picture::Kula6; break;
        case kolor_sinking: shape.picture = Picture::Kula7; break;
        case kolor_question: shape.picture = Picture::Pytanie; break;
        // This message carries no slot number and no line end.
        default: console << "zly kolor"; break;
    }
}

}  // namespace bublarium
