// Repeatable pseudo-random numbers: the same pictures come out of every build.
#pragma once

#include <cstdint>

namespace bublarium::pictures {

// A number in [0, 1) that depends only on its two arguments.
inline float scatter(int index, int salt) {
    std::uint32_t h = static_cast<std::uint32_t>(index) * 0x9E3779B1u ^ static_cast<std::uint32_t>(salt) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

}  // namespace bublarium::pictures
