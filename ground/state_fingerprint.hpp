// A hash of every variable of the game state, bit for bit: two runs compared frame by frame, a replay
// checked against its recording.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "ground/state.hpp"
#include "ground/state_fields.hpp"

namespace bublarium {

class Fingerprint {
public:
    template <typename T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char b : bytes) {
            hash_ = (hash_ ^ b) * 1099511628211ULL;
        }
    }
    template <typename T, std::size_t N>
    void add(const std::array<T, N>& values) {
        for (const T& v : values) {
            add(v);
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

inline std::uint64_t state_fingerprint(const State& s) {
    Fingerprint f;
    for_each_field(s, [&f](const char*, const auto& field, auto) { f.add(field); });
    return f.value();
}

}  // namespace bublarium
