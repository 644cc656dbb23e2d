#include <gtest/gtest.h>

#include <cstdlib>

#include "ground/random.hpp"
#include "ground/random_sequence.hpp"

namespace bublarium::testing {
namespace {

struct SeedCase {
    unsigned int seed;
    int draws;
};

// Zero (which seeds as 1), the edges of the signed and unsigned seeds, a time of day and a few arbitrary ones:
// six million draws in all, far past the point where the filling's pattern could still show.
const SeedCase seed_cases[] = {
    {0u, 1000000},          {1u, 1000000},          {2u, 250000},          {2147483647u, 500000},
    {2147483648u, 500000},  {4294967295u, 500000},  {1797412345u, 500000}, {7919u, 250000},
    {3141592653u, 500000},  {2718281828u, 250000},  {104729u, 250000},     {4000000001u, 500000},
};

TEST(RandomSequence, DrawsWhatTheCLibraryDrawsForEverySeed) {
    for (const SeedCase& c : seed_cases) {
        RandomSequence sequence(c.seed);
        std::srand(c.seed);
        int differing = 0;
        for (int n = 0; n < c.draws; ++n) {
            differing += sequence.draw() != std::rand();
        }
        EXPECT_EQ(differing, 0) << "seed " << c.seed;
    }
}

TEST(RandomSequence, ZeroSeedsAsOne) {
    RandomSequence zero(0);
    RandomSequence one(1);
    for (int n = 0; n < 1000; ++n) {
        ASSERT_EQ(zero.draw(), one.draw()) << "draw " << n;
    }
}

TEST(RandomSequence, TheGameSequenceStartsAgainWithEachSeeding) {
    for (const SeedCase& c : seed_cases) {
        RandomSequence expected(c.seed);
        seed_random(c.seed);
        for (int n = 0; n < 100; ++n) {
            ASSERT_EQ(draw_random(), expected.draw()) << "seed " << c.seed << ", draw " << n;
        }
    }
}

}  // namespace
}  // namespace bublarium::testing
