// After fdlibm's float arctangent, Copyright (C) 1993 Sun Microsystems, freely usable with this notice preserved.
#include "ground/arctangent.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace bublarium {
namespace {

// The tangent is reduced to [-7/16, 7/16] around one of four points, 1/2, 1, 3/2 and infinity, whose arc
// tangents are kept as a float and the float's error, so that the sum keeps the precision of both.
constexpr float atan_high[] = {4.6364760399e-01f, 7.8539812565e-01f, 9.8279368877e-01f, 1.5707962513e+00f};
constexpr float atan_low[] = {5.0121582440e-09f, 3.7748947079e-08f, 3.4473217170e-08f, 7.5497894159e-08f};
constexpr int half = 0;
constexpr int one = 1;
constexpr int one_and_half = 2;
constexpr int infinity = 3;
constexpr int no_reduction = -1;  // the tangent is small enough as it is

// atan(x) = x - x (c0 z + c1 z^2 + c2 z^3 + ...) with z = x^2 on the reduced range: the terms of odd and
// even powers of z are summed apart, each in powers of w = z^2.
constexpr float coefficient[] = {3.3333334327e-01f,  -2.0000000298e-01f, 1.4285714924e-01f, -1.1111110449e-01f,
                                 9.0908870101e-02f,  -7.6918758452e-02f, 6.6610731184e-02f, -5.8335702866e-02f,
                                 4.9768779427e-02f,  -3.6531571299e-02f, 1.6285819933e-02f};
constexpr int coefficient_count = 11;

// Bounds on the magnitude, as the bits of a positive float.
constexpr std::int32_t magnitude_mask = 0x7fffffff;
constexpr std::int32_t infinity_bits = 0x7f800000;
constexpr std::int32_t from_2_to_26 = 0x4c000000;    // and above, the arc tangent rounds to pi/2
constexpr std::int32_t below_7_16 = 0x3ee00000;      // no reduction needed
constexpr std::int32_t below_2_to_minus_29 = 0x31000000;  // the arc tangent rounds to x itself
constexpr std::int32_t below_11_16 = 0x3f300000;     // reduced around 1/2
constexpr std::int32_t below_19_16 = 0x3f980000;     // around 1
constexpr std::int32_t below_39_16 = 0x401c0000;     // around 3/2; beyond, around infinity

std::int32_t bits_of(float x) {
    std::int32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

}  // namespace

float arctangent(float x) {
    const std::int32_t bits = bits_of(x);
    const std::int32_t magnitude = bits & magnitude_mask;
    if (magnitude >= from_2_to_26) {
        if (magnitude > infinity_bits) {
            return x + x;  // NaN
        }
        const float right_angle = atan_high[infinity] + atan_low[infinity];
        return bits > 0 ? right_angle : -right_angle;
    }
    int around = no_reduction;
    if (magnitude < below_7_16) {
        if (magnitude < below_2_to_minus_29) {
            return x;
        }
    } else {
        x = std::fabs(x);
        if (magnitude < below_11_16) {
            around = half;
            x = (2.0f * x - 1.0f) / (2.0f + x);
        } else if (magnitude < below_19_16) {
            around = one;
            x = (x - 1.0f) / (x + 1.0f);
        } else if (magnitude < below_39_16) {
            around = one_and_half;
            x = (x - 1.5f) / (1.0f + 1.5f * x);
        } else {
            around = infinity;
            x = -1.0f / x;
        }
    }
    const float z = x * x;
    const float w = z * z;
    // Horner's scheme in w = z^2 for each sum, from the highest coefficient down.
    float odd = coefficient[coefficient_count - 1];
    for (int k = coefficient_count - 3; k >= 0; k -= 2) {
        odd = coefficient[k] + w * odd;
    }
    odd *= z;
    float even = coefficient[coefficient_count - 2];
    for (int k = coefficient_count - 4; k >= 1; k -= 2) {
        even = coefficient[k] + w * even;
    }
    even *= w;
    if (around == no_reduction) {
        return x - x * (odd + even);
    }
    const float result = atan_high[around] - ((x * (odd + even) - atan_low[around]) - x);
    return bits < 0 ? -result : result;
}

}  // namespace bublarium
