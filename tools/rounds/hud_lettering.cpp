/*
 * Writes text onto an sf::Image with FreeType, laying letters out the way the graphics library
 * does. HudFont::open must succeed before write does anything. write sets the pixel size, then
 * makes one pass of outlines in outline_colour when an outline is asked for, and then one pass of
 * plain letters over it. Each pass walks the characters with kerning and rasterises each glyph,
 * emboldened or stroked where asked. It stretches the bitmap over the letter's box, samples it
 * bilinearly and blends the coverage into the canvas.
 */
#include "tools/rounds/hud_lettering.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>
#include <cstdint>
#include <memory>

#include <SFML/System/String.hpp>

namespace bublarium::rounds {

// Owns the FreeType handles. It frees the stroker and the face before the library that made them,
// and skips any handle that was never created.
struct FontFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    ~FontFace() {
        if (stroker != nullptr) FT_Stroker_Done(stroker);
        if (face != nullptr) FT_Done_Face(face);
        if (library != nullptr) FT_Done_FreeType(library);
    }
};

namespace {

// FreeType measures in 1/64 of a pixel.
constexpr float units = 64;
// Bold thickens each letter by one pixel and moves the pen on by as much.
constexpr FT_Pos bold_weight = 64;

// Pixels outside the canvas and zero coverage are skipped. The colour's alpha is scaled by
// coverage, so alpha 255 at coverage 128 mixes 128/255 of the colour into the pixel, rounded to
// the nearest value by the +127. The result is always opaque.
void blend(sf::Image& canvas, int x, int y, sf::Color colour, unsigned char coverage) {
    const sf::Vector2u size = canvas.getSize();
    if (x < 0 || y < 0 || x >= static_cast<int>(size.x) || y >= static_cast<int>(size.y) || coverage == 0) return;
    const sf::Color under = canvas.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    const int alpha = colour.a * coverage / 255;
    const auto mix = [alpha](std::uint8_t over, std::uint8_t below) {
        return static_cast<std::uint8_t>((over * alpha + below * (255 - alpha) + 127) / 255);
    };
    canvas.setPixel(static_cast<unsigned>(x), static_cast<unsigned>(y),
                    sf::Color(mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b), 255));
}

// The bitmap's coverage at (u, v) in its pixels, read between pixel centres as a smoothed texture
// is; nothing outside the bitmap.
float coverage_at(const FT_Bitmap& bitmap, float u, float v) {
    const auto at = [&bitmap](int column, int row) {
        if (column < 0 || row < 0 || column >= static_cast<int>(bitmap.width) || row >= static_cast<int>(bitmap.rows)) {
            return 0.f;
        }
        // Rows step by pitch, not by width.
        return static_cast<float>(bitmap.buffer[row * bitmap.pitch + column]) / 255;
    };
    // Pixel centres lie at half-integers. So u = 2.5 reads column 2 alone (left 2, across 0),
    // while u = 3.0 gives left 2 and across 0.5, half of column 2 and half of column 3.
    const float left = std::floor(u - 0.5f);
    const float top = std::floor(v - 0.5f);
    const float across = u - 0.5f - left;
    const float down = v - 0.5f - top;
    const int column = static_cast<int>(left);
    const int row = static_cast<int>(top);
    return (at(column, row) * (1 - across) + at(column + 1, row) * across) * (1 - down) +
           (at(column, row + 1) * (1 - across) + at(column + 1, row + 1) * across) * down;
}

// The letter at the pen (x, baseline), stroked by `outline` pixels when that is not zero. As the
// graphics library does, the bitmap (one pixel wider for bold, and with a pixel of margin all round)
// is stretched over the letter's unemboldened box grown by the outline on each side.
void write_letter(sf::Image& canvas, const FontFace& font, FT_UInt index, bool bold, float outline, sf::Color colour,
                  float x, float baseline) {
    // When stroking, an embedded bitmap is refused, because the stroker works on outlines only.
    const FT_Int32 flags = FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT | (outline != 0 ? FT_LOAD_NO_BITMAP : 0);
    FT_Glyph glyph = nullptr;
    // A glyph that fails to load or copy draws nothing.
    if (FT_Load_Glyph(font.face, index, flags) != 0 || FT_Get_Glyph(font.face->glyph, &glyph) != 0) return;
    const FT_Glyph_Metrics& metrics = font.face->glyph->metrics;
    const float margin = 1;
    // The box comes from the slot's metrics, which emboldening the copied glyph leaves alone. Bold
    // therefore widens the bitmap but not the box it is squeezed into.
    const float left = x + static_cast<float>(metrics.horiBearingX) / units - margin - outline;
    const float top = baseline - static_cast<float>(metrics.horiBearingY) / units - margin - outline;
    const float width = static_cast<float>(metrics.width) / units + 2 * outline + 2 * margin;
    const float height = static_cast<float>(metrics.height) / units + 2 * outline + 2 * margin;
    if (glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (bold) FT_Outline_Embolden(&reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, bold_weight);
        if (outline != 0) {
            FT_Stroker_Set(font.stroker, static_cast<FT_Fixed>(outline * units), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // With true, the original glyph is destroyed and glyph now holds the stroked copy.
            FT_Glyph_Stroke(&glyph, font.stroker, true);
        }
    }
    // The true argument replaces glyph with its bitmap and frees the outline glyph.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap;
        // The texture counts one margin pixel on each side, as the box does.
        const float texture_width = static_cast<float>(bitmap.width) + 2 * margin;
        const float texture_height = static_cast<float>(bitmap.rows) + 2 * margin;
        for (int row = static_cast<int>(std::floor(top)); row < static_cast<int>(std::ceil(top + height)); ++row) {
            for (int column = static_cast<int>(std::floor(left)); column < static_cast<int>(std::ceil(left + width));
                 ++column) {
                // Maps the centre of the canvas pixel into bitmap pixels. Across the box, u runs
                // from -margin to bitmap.width + margin.
                const float u = (static_cast<float>(column) + 0.5f - left) / width * texture_width - margin;
                const float v = (static_cast<float>(row) + 0.5f - top) / height * texture_height - margin;
                // Canvas pixels whose centre falls outside the stretched texture are skipped.
                if (u < -margin || v < -margin || u >= texture_width - margin || v >= texture_height - margin) continue;
                blend(canvas, column, row, colour,
                      static_cast<unsigned char>(std::lround(coverage_at(bitmap, u, v) * 255)));
            }
        }
    }
    // Reached whether or not rendering worked, so whatever glyph holds is freed.
    FT_Done_Glyph(glyph);
}

float advance_of(const FontFace& font, FT_UInt index, bool bold) {
    if (FT_Load_Glyph(font.face, index, FT_LOAD_TARGET_NORMAL | FT_LOAD_FORCE_AUTOHINT) != 0) return 0;
    const float advance = static_cast<float>(font.face->glyph->metrics.horiAdvance) / units;
    // Bold adds the same one pixel that write_letter's emboldening widens each letter by.
    return bold ? advance + static_cast<float>(bold_weight) / units : advance;
}

float kerning(const FontFace& font, FT_UInt before, FT_UInt after) {
    // before is 0 for the first character, which has no neighbour to kern against.
    if (before == 0 || !FT_HAS_KERNING(font.face)) return 0;
    FT_Vector kern;
    if (FT_Get_Kerning(font.face, before, after, FT_KERNING_DEFAULT, &kern) != 0) return 0;
    return static_cast<float>(kern.x) / units;
}

// One pass over the text, the outlines or the letters: the pen starts a character size below the
// text's top and each line break moves it down by the font's line spacing.
void write_pass(sf::Image& canvas, const FontFace& font, const sf::String& text, const HudTextLook& look, float outline,
                sf::Color colour) {
    const float space = advance_of(font, FT_Get_Char_Index(font.face, U' '), look.bold);
    // line_spacing scales the font's own line height: 1.5 times a 20-pixel height moves each line
    // down 30 pixels.
    const float line = static_cast<float>(font.face->size->metrics.height) / units * look.line_spacing;
    float x = 0;
    // The first baseline lies look.size pixels below look.y.
    float y = static_cast<float>(look.size);
    FT_UInt before = 0;
    for (const sf::Uint32 character : text) {
        const FT_UInt index = FT_Get_Char_Index(font.face, character);
        // Kerning pairs each character's glyph with the one before it, spaces and line breaks
        // included; a line break then resets x anyway.
        x += kerning(font, before, index);
        before = index;
        if (character == U'\n') {
            y += line;
            x = 0;
        } else if (character == U' ') {
            x += space;
        } else {
            write_letter(canvas, font, index, look.bold, outline, colour, look.x + x, look.y + y);
            x += advance_of(font, index, look.bold);
        }
    }
}

}  // namespace

HudFont::HudFont() : font_(std::make_unique<FontFace>()) {}

HudFont::~HudFont() = default;

bool HudFont::open(const std::string& font_file) {
    // Stops at the first step that fails; any handles already made are freed by FontFace's
    // destructor.
    return FT_Init_FreeType(&font_->library) == 0 &&
           FT_New_Face(font_->library, font_file.c_str(), 0, &font_->face) == 0 &&
           FT_Stroker_New(font_->library, &font_->stroker) == 0;
}

void HudFont::write(sf::Image& canvas, const std::string& utf8, const HudTextLook& look) const {
    // Nothing is written without an open face, or at a size FreeType refuses.
    if (font_->face == nullptr || FT_Set_Pixel_Sizes(font_->face, 0, look.size) != 0) return;
    const sf::String text = sf::String::fromUtf8(utf8.begin(), utf8.end());
    // Outlines go first so that the letters are drawn over them.
    if (look.outline != 0) write_pass(canvas, *font_, text, look, look.outline, outline_colour);
    write_pass(canvas, *font_, text, look, 0, look.colour);
}

}  // namespace bublarium::rounds
