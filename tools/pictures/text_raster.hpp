// Turns UTF-8 text into anti-aliased glyph coverage with FreeType; no display is needed.
#pragma once

#include <string>

#include "mask.hpp"

namespace bublarium::pictures {

// One line of text. The pen starts at (origin_x, baseline) inside the mask.
struct Label {
    Mask mask;
    int origin_x;
    int baseline;
    int advance;
};

class TextRaster {
public:
    // Throws std::runtime_error when the font cannot be read.
    explicit TextRaster(const std::string& font_file);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    Label render(const std::string& utf8, int pixel_size) const;
    // The characters of the text that the font has no glyph for ("U+0159 " each); empty when it has them all.
    std::string missing_characters(const std::string& utf8) const;

private:
    struct Library;
    Library* library_;
};

}  // namespace bublarium::pictures
