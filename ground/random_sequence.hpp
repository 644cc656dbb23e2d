// A random sequence that is the game's own, so that a seed builds the same boards on every platform.
#pragma once

#include <array>
#include <cstdint>

namespace bublarium {

// The draws of glibc's rand() after srand(seed), for every seed: the game was first played on it, and
// every recorded seed keeps building the boards it built there. Each draw lies in [0, 2^31 - 1].
class RandomSequence {
public:
    explicit RandomSequence(unsigned int seed = 1) { seed_with(seed); }
    void seed_with(unsigned int seed);
    int draw();

private:
    // An additive lagged Fibonacci generator: each word is the sum of the words 3 and 31 before it.
    static constexpr int word_count = 31;
    static constexpr int short_lag = 3;
    std::array<std::uint32_t, word_count> words_{};
    int newest_ = 0;  // where the next sum is stored, overwriting the word 31 back
};

}  // namespace bublarium
