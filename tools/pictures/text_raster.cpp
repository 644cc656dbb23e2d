/*
 * Wraps one FreeType library and one face, both owned through the Library pointer made in the
 * constructor and freed in the destructor; copying is deleted, so they are freed once. render and
 * missing_characters share code_points for UTF-8 decoding. render resizes the shared face on every
 * call, so its const covers the pointer, not FreeType's state.
 */
#include "text_raster.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace bublarium::pictures {

namespace {

std::vector<char32_t> code_points(const std::string& utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte fixes the sequence length and the payload mask 0x3F >> extra. For é, bytes
        // C3 A9: extra = 1, cp = 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9. A sequence cut
        // short at the end of the string keeps only the bits read so far.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

struct TextRaster::Library {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

TextRaster::TextRaster(const std::string& font_file) : library_(new Library) {
    if (FT_Init_FreeType(&library_->library) != 0) {
        delete library_;
        throw std::runtime_error("FreeType could not start");
    }
    if (FT_New_Face(library_->library, font_file.c_str(), 0, &library_->face) != 0) {
        FT_Done_FreeType(library_->library);
        delete library_;
        throw std::runtime_error("cannot read the font " + font_file);
    }
}

TextRaster::~TextRaster() {
    FT_Done_Face(library_->face);
    FT_Done_FreeType(library_->library);
    delete library_;
}

// Two passes over the text. The first sums the advances, converted to whole pixels from FreeType's
// 1/64 units, to size the mask. The second draws each glyph at the pen, offset by bitmap_left and
// raised by bitmap_top from the baseline. A character that fails to load is skipped in both
// passes, so it takes no room.
Label TextRaster::render(const std::string& utf8, int pixel_size) const {
    FT_Face face = library_->face;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel_size));
    const std::vector<char32_t> text = code_points(utf8);

    int advance = 0;
    for (char32_t cp : text) {
        if (FT_Load_Char(face, cp, FT_LOAD_DEFAULT) == 0) advance += static_cast<int>(face->glyph->advance.x >> 6);
    }
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    const int descent = static_cast<int>(-face->size->metrics.descender >> 6);
    // Room for glyphs that overhang the pen box and for halos drawn around the letters.
    const int pad = 2 + pixel_size / 8;
    // With pixel_size 19, pad = 4: the mask is advance + 8 wide and ascent + descent + 8 high, and
    // the pen starts at (4, 4 + ascent).
    Label label{Mask(advance + 2 * pad, ascent + descent + 2 * pad), pad, pad + ascent, advance};

    int pen = pad;
    for (char32_t cp : text) {
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const unsigned char value = bitmap.buffer[static_cast<int>(row) * bitmap.pitch + static_cast<int>(col)];
                label.mask.raise(pen + glyph->bitmap_left + static_cast<int>(col),
                                 label.baseline - glyph->bitmap_top + static_cast<int>(row),
                                 static_cast<float>(value) / 255.0f);
            }
        }
        pen += static_cast<int>(glyph->advance.x >> 6);
    }
    return label;
}

std::string TextRaster::missing_characters(const std::string& utf8) const {
    std::string missing;
    for (const char32_t cp : code_points(utf8)) {
        // Line breaks and the catalogues' separators are layout, drawn by no glyph.
        if (cp == U'\n' || cp == 0 || FT_Get_Char_Index(library_->face, cp) != 0) continue;
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X ", static_cast<unsigned>(cp));
        // Each name ends in a space, so the find check lists a character once however often it
        // appears. 16 bytes hold the longest name, U+10FFFF plus its space.
        if (missing.find(name) == std::string::npos) missing += name;
    }
    return missing;
}

}  // namespace bublarium::pictures
