// The HUD's texts written into a picture with FreeType, without a display, laid out as the graphics
// library lays out a text: bold as one pixel of emboldening, the outline as a stroke under the letters.
#pragma once

#include <memory>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "window/hud_layout.hpp"

namespace bublarium::rounds {

// The font as FreeType holds it.
struct FontFace;

class HudFont {
public:
    HudFont();
    ~HudFont();
    HudFont(const HudFont&) = delete;
    HudFont& operator=(const HudFont&) = delete;

    // False when FreeType cannot read the font file.
    bool open(const std::string& font_file);

    // `utf8` placed and coloured by `look`.
    void write(sf::Image& canvas, const std::string& utf8, const HudTextLook& look) const;

private:
    std::unique_ptr<FontFace> font_;
};

}  // namespace bublarium::rounds
