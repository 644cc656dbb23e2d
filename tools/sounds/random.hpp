// The sound generator's own pseudo-random numbers: a fixed sequence from a fixed seed, so every
// build makes the same sounds.
#pragma once

#include <cstdint>

namespace bublarium::sounds {

class Random {
public:
    explicit Random(std::uint32_t seed) : state_(seed == 0 ? 1 : seed) {}

    // xorshift32: small, fast and the same on every platform.
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // In [0, 1).
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
    // In [-1, 1).
    double signed_unit() { return 2.0 * unit() - 1.0; }
    // In [0, count).
    int below(int count) { return static_cast<int>(unit() * count); }

private:
    std::uint32_t state_;
};

}  // namespace bublarium::sounds
