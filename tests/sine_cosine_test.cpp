/*
 * Checks the project's own sine and cosine: finite arguments of any size, up to the largest
 * double, give values within [-1, 1], infinities and NaN give NaN, and quarter turns of a whole
 * turn land on their known values within 1e-16, or 1e-15 for the cosine at three quarters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ground/sine_cosine.hpp"

namespace bublarium {
namespace {

// A clock no game reaches (a hostile replay can set any) gives a sine, never a stop.
TEST(SineCosine, ArgumentsBeyondEveryGameStayInRangeAndNeverStop) {
    const double huge = std::numeric_limits<double>::max();
    for (const double x : {1e6, -1e6, 1e12, 3e300, huge, -huge}) {
        SCOPED_TRACE(x);
        EXPECT_LE(std::fabs(sine(x)), 1.0);
        EXPECT_LE(std::fabs(cosine(x)), 1.0);
    }
    for (const double x : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_TRUE(std::isnan(sine(x)));
        EXPECT_TRUE(std::isnan(cosine(x)));
    }
}

TEST(SineCosine, TheQuadrantsOfAWholeTurn) {
    const double pi = 3.141592653589793;
    // At zero the results must be exact, with no tolerance.
    EXPECT_EQ(sine(0), 0.0);
    EXPECT_EQ(cosine(0), 1.0);
    EXPECT_NEAR(sine(pi / 2), 1.0, 1e-16);
    EXPECT_NEAR(cosine(pi), -1.0, 1e-16);
    EXPECT_NEAR(sine(-pi / 2), -1.0, 1e-16);
    EXPECT_NEAR(cosine(3 * pi / 2), 0.0, 1e-15);
}

}  // namespace
}  // namespace bublarium
