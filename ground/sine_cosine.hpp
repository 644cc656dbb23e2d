// The sine and cosine the rules move things with: the game's own, so that every platform moves them alike.
#pragma once

namespace bublarium {

// The largest magnitude the reduction by pi/2 stays exact for; the rules never come near it.
constexpr double largest_trigonometric_argument = 524288;  // 2^19

// Of x in radians: for |x| <= largest_trigonometric_argument correctly rounded but for rare cases, which lie
// barely more than half an ulp off; beyond it, the same everywhere, though no longer that close; NaN for
// infinities and NaN.
double sine(double x);
double cosine(double x);

}  // namespace bublarium
