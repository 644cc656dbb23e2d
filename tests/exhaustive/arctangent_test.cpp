#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "ground/arctangent.hpp"
#include "tests/exhaustive/float_sweep.hpp"

namespace bublarium::testing {
namespace {

// Every one of the 2^32 bit patterns: both signs, zeros, denormals, infinities and every NaN.
TEST(Arctangent, EqualsTheCLibraryOnEveryFloat) {
    constexpr std::uint64_t last_pattern = 0xffffffff;
    const std::uint64_t differing = count_differing(0, last_pattern, [](std::uint32_t bits) {
        const float x = float_of(bits);
        return bits_of(arctangent(x)) != bits_of(std::atan(x));
    });
    EXPECT_EQ(differing, 0u);
}

}  // namespace
}  // namespace bublarium::testing
