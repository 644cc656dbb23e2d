// Written the way fdlibm computes them: x reduced by a multiple of pi/2 held in several parts, then a
// polynomial on [-pi/4, pi/4] chosen by the quadrant. The leading terms are summed as pairs of doubles, so
// that the one rounding at the end is almost always the correct one, whichever library the rules met before.
#include "ground/sine_cosine.hpp"

#include <limits>
#include <cmath>

#include "ground/double_double.hpp"

namespace bublarium {
namespace {

// pi/2 in four parts. The first three have at most 33 significant bits, so their products with a quadrant
// count below 2^19 are exact; the fourth carries pi/2 on to about 2^-157.
constexpr double half_pi_1 = 0x1.921fb544p+0;
constexpr double half_pi_2 = 0x1.0b4611a6p-34;
constexpr double half_pi_3 = 0x1.3198a2ep-69;
constexpr double half_pi_4 = 0x1.b839a252049c1p-104;
constexpr double two_over_pi = 0x1.45f306dc9c883p-1;
constexpr double quarter_pi = 0x1.921fb54442d18p-1;
// Only for bringing arguments no game reaches into range.
constexpr double two_pi = 0x1.921fb54442d18p+2;
constexpr int quadrants = 4;

// The Taylor coefficients (-1)^k / n! of x^n, n = 2k or 2k + 1. Every factorial up to 18! is a double
// exactly; beyond the last power used the terms on [-pi/4, pi/4] fall below 2^-62 of the result.
constexpr double factorial(int n) { return n <= 1 ? 1.0 : n * factorial(n - 1); }
constexpr double sign_of_term(int n) { return (n / 2) % 2 == 0 ? 1.0 : -1.0; }
DoubleDouble taylor_coefficient(int n) { return sign_of_term(n) * reciprocal(factorial(n)); }
constexpr int sine_highest_power = 17;
constexpr int cosine_highest_power = 18;
// Terms from this power on are small enough to be summed in plain doubles.
constexpr int sine_first_plain_power = 7;
constexpr int cosine_first_plain_power = 8;

// The terms of x^first .. x^last, every other power, divided by x^first: a polynomial in z = x^2.
double plain_series(double z, int first, int last) {
    double sum = sign_of_term(last) / factorial(last);
    for (int n = last - 2; n >= first; n -= 2) {
        sum = sign_of_term(n) / factorial(n) + z * sum;
    }
    return sum;
}

// sin(r) on [-pi/4, pi/4] = r + r z (c3 + z (c5 + z (plain terms))).
double sine_near_zero(DoubleDouble r) {
    const DoubleDouble z = r * r;
    const double plain = plain_series(z.head, sine_first_plain_power, sine_highest_power);
    const DoubleDouble series = taylor_coefficient(3) + z * (taylor_coefficient(5) + z * plain);
    return (r + r * z * series).head;
}

// cos(r) on [-pi/4, pi/4] = 1 - z/2 + z^2 (c4 + z (c6 + z (plain terms))).
double cosine_near_zero(DoubleDouble r) {
    const DoubleDouble z = r * r;
    const double plain = plain_series(z.head, cosine_first_plain_power, cosine_highest_power);
    const DoubleDouble series = taylor_coefficient(4) + z * (taylor_coefficient(6) + z * plain);
    return (DoubleDouble{1, 0} + z * taylor_coefficient(2) + z * z * series).head;
}

// |x| - quadrant pi/2, the quadrant chosen so that the rest lies in about [-pi/4, pi/4].
DoubleDouble reduced(double magnitude, int& quadrant) {
    if (magnitude <= quarter_pi) {
        quadrant = 0;
        return {magnitude, 0};
    }
    quadrant = static_cast<int>(magnitude * two_over_pi + 0.5);
    const double count = quadrant;
    // Exact: the product is exact and |x| lies within a factor of two of it.
    const double first = magnitude - count * half_pi_1;
    const DoubleDouble second = exact_sum(first, -(count * half_pi_2));
    return second + (-(count * half_pi_3) - count * half_pi_4);
}

// A value no game reaches (a hostile replay's clock, say) is first brought into range by an exact
// remainder, so that every platform still gives the same answer and nothing stops.
double in_range(double x) {
    if (std::fabs(x) <= largest_trigonometric_argument) return x;
    if (!std::isfinite(x)) return std::numeric_limits<double>::quiet_NaN();
    return std::fmod(x, two_pi);
}

// The sine of `magnitude` a number of quarter turns on: the cosine is the sine one quarter turn on.
double quarter_turned_sine(double magnitude, int quarter_turns) {
    int quadrant = 0;
    const DoubleDouble r = reduced(magnitude, quadrant);
    switch ((quadrant + quarter_turns) % quadrants) {
        case 0: return sine_near_zero(r);
        case 1: return cosine_near_zero(r);
        case 2: return -sine_near_zero(r);
        default: return -cosine_near_zero(r);
    }
}

}  // namespace

double sine(double x) {
    x = in_range(x);
    if (std::isnan(x)) return x;
    const double result = quarter_turned_sine(std::fabs(x), 0);
    return x < 0 ? -result : result;
}

double cosine(double x) {
    x = in_range(x);
    if (std::isnan(x)) return x;
    return quarter_turned_sine(std::fabs(x), 1);
}

}  // namespace bublarium
