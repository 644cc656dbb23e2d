// The small int codes every ball slot carries (its hold, its group mark, its kind and its colour)
// and the roles of the aim guide's entries.
#pragma once

namespace bublarium {

// `laczenie`, how a ball is held. The order counts: a shot lands only on codes from sinking up.
constexpr int laczenie_unreached = 0;  // no chain from the ceiling held it in the latest pass
constexpr int laczenie_falling = 1;    // loose: drops, rolls along the bottom and leaves the window
constexpr int laczenie_sinking = 2;    // the round is lost: it waits, then falls
constexpr int laczenie_hanging = 3;    // held by the ceiling, directly or through other balls
constexpr int laczenie_popping = 4;    // shrinking away
constexpr int laczenie_retired = 5;    // has left play: fallen out, or the slot of a lost shot

// `parowanie`, the group mark. The order counts: up to paired a ball is present and can hold
// others; 1 is never set, so below paired means unpaired.
constexpr int parowanie_unpaired = 0;
constexpr int parowanie_paired = 2;   // has, or had, a touching matchable ball of its colour
constexpr int parowanie_doomed = 3;   // pops in this frame's ball pass
constexpr int parowanie_popping = 4;  // shrinks one pixel of radius per frame
constexpr int parowanie_popped = 5;   // gone for the rest of the round

// `specjal`, the kind of a ball. A kind converted within one landing is held as its negative
// until the landing's clean-up, so that the ball joins no group in that landing.
constexpr int specjal_plain = 0;
constexpr int specjal_target = 2;          // pays bonus shots with the full aim guide
constexpr int specjal_pass_through = 3;    // pays a shot that passes through balls
constexpr int specjal_question = 4;        // pays a shot that takes the colour of the ball it hits
constexpr int specjal_last_matchable = 9;  // kinds up to this one pair and join groups
constexpr int specjal_ice = 11;            // thawed by any landing beside it
constexpr int specjal_egg_one_hit = 12;    // hatched by any landing beside it
constexpr int specjal_egg_two_hits = 13;   // cracked to one hit by any landing beside it
constexpr int specjal_sleeping = 14;       // woken by a landing of its own colour beside it
constexpr int specjal_universal = 15;      // takes the colour of any landing beside it

// `kolor`, the colour of a ball: the plain colours by the tint they are drawn with, then the looks
// that replace a ball's own colour.
constexpr int kolor_green = 1;
constexpr int kolor_yellow = 2;
constexpr int kolor_red = 3;
constexpr int kolor_blue = 4;
constexpr int kolor_cyan = 5;
constexpr int kolor_lost = 6;       // a ball of a lost board, once it falls
constexpr int kolor_sinking = 7;    // a ball of a lost board while it sinks
constexpr int kolor_question = 10;  // the question shot, until it lands

// `pozx`, `pozy`: entry 0 is the aim guide's moving probe, 1..8 the points of its path, and this
// one the predicted landing point, which the idle hint reads too.
constexpr int guide_landing_point = 9;

}  // namespace bublarium
