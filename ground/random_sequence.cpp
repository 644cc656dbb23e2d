#include "ground/random_sequence.hpp"

namespace bublarium {
namespace {

// The words are first filled by the minimal standard generator x' = 16807 x mod (2^31 - 1), computed as
// Schrage's method does in 32-bit signed arithmetic, negative seeds (seeds of 2^31 and above) included.
constexpr std::int32_t multiplier = 16807;
constexpr std::int32_t modulus = 2147483647;
constexpr std::int32_t schrage_quotient = modulus / multiplier;   // 127773
constexpr std::int32_t schrage_remainder = modulus % multiplier;  // 2836
// The first draws still show the filling's pattern: this many are thrown away.
constexpr int warm_up_draws = 310;

std::int32_t next_minimal_standard(std::int32_t x) {
    const std::int32_t high = x / schrage_quotient;
    const std::int32_t low = x % schrage_quotient;
    std::int32_t next = multiplier * low - schrage_remainder * high;
    if (next < 0) {
        next += modulus;
    }
    return next;
}

}  // namespace

void RandomSequence::seed_with(unsigned int seed) {
    // A zero would fill every word with zeros: it seeds as 1 does.
    std::int32_t word = seed == 0 ? 1 : static_cast<std::int32_t>(seed);
    words_[0] = static_cast<std::uint32_t>(word);
    for (int i = 1; i < word_count; ++i) {
        word = next_minimal_standard(word);
        words_[i] = static_cast<std::uint32_t>(word);
    }
    newest_ = short_lag;
    for (int i = 0; i < warm_up_draws; ++i) {
        draw();
    }
}

int RandomSequence::draw() {
    // Word `newest_` is 31 back, the word 3 back lies short_lag before it in the ring; sums wrap modulo 2^32.
    const int three_back = (newest_ + word_count - short_lag) % word_count;
    words_[newest_] += words_[three_back];
    const std::uint32_t sum = words_[newest_];
    newest_ = (newest_ + 1) % word_count;
    // The lowest bit is the least random: it is dropped.
    return static_cast<int>(sum >> 1);
}

}  // namespace bublarium
