// Runs a check over a range of floats, given by their bit patterns, on two threads.
#pragma once

#include <cstdint>
#include <cstring>
#include <thread>

namespace bublarium::testing {

constexpr int sweep_threads = 2;

inline std::uint32_t bits_of(float x) {
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

inline float float_of(std::uint32_t bits) {
    float x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Counts the bit patterns in [first, last] for which `differs(pattern)` holds. Each thread takes one run of
// patterns in order with its own copy of `differs`, which may so carry what it needs from one to the next.
template <typename Check>
std::uint64_t count_differing(std::uint64_t first, std::uint64_t last, Check differs) {
    std::uint64_t differing[sweep_threads] = {};
    std::thread threads[sweep_threads];
    const std::uint64_t chunk = (last - first + sweep_threads) / sweep_threads;
    for (int t = 0; t < sweep_threads; ++t) {
        const std::uint64_t begin = first + t * chunk;
        const std::uint64_t end = t + 1 == sweep_threads ? last + 1 : begin + chunk;
        threads[t] = std::thread([&differing, &differs, t, begin, end] {
            auto check = differs;
            for (std::uint64_t bits = begin; bits < end; ++bits) {
                differing[t] += check(static_cast<std::uint32_t>(bits));
            }
        });
    }
    std::uint64_t total = 0;
    for (int t = 0; t < sweep_threads; ++t) {
        threads[t].join();
        total += differing[t];
    }
    return total;
}

}  // namespace bublarium::testing
