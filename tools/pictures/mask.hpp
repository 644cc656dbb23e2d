// A grid of coverage values in 0..1, such as the glyphs of a text.
#pragma once

#include <vector>

namespace bublarium::pictures {

struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> cover;

    Mask(int w, int h);
    float at(int x, int y) const;
    void raise(int x, int y, float value);
    // The mask widened by a disc of the given radius: the halo behind outlined letters.
    Mask widened(float radius) const;
};

}  // namespace bublarium::pictures
