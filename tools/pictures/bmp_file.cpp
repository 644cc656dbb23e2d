/*
 * Writes an sf::Image as a 32-bit BMP whose header carries explicit channel masks, so the alpha
 * channel survives. save_bmp_with_alpha first builds the whole file in a byte vector: the headers,
 * then the pixels starting from the bottom row. It then hands the bytes to write_file_atomically
 * and returns that call's result.
 */
#include "bmp_file.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "files/atomic_file.hpp"

namespace bublarium::pictures {
namespace {

constexpr std::uint32_t file_header_size = 14;
constexpr std::uint32_t info_header_size = 108;  // BITMAPV4HEADER: room for the channel masks
constexpr std::uint32_t bitfields = 3;
constexpr std::uint32_t screen_pixels_per_metre = 2835;  // 72 dots per inch

// Appends the low 16 bits of v, least significant byte first, because BMP fields are
// little-endian.
void put16(std::vector<char>& out, std::uint32_t v) {
    for (int shift : {0, 8}) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void put32(std::vector<char>& out, std::uint32_t v) {
    for (int shift : {0, 8, 16, 24}) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

bool save_bmp_with_alpha(const sf::Image& image, const std::string& path) {
    const sf::Vector2u size = image.getSize();
    // At four bytes a pixel every row is a multiple of four bytes, so rows need no padding; a 3 by
    // 2 image takes 24 bytes.
    const std::uint32_t pixel_bytes = size.x * size.y * 4;
    std::vector<char> out;
    out.reserve(file_header_size + info_header_size + pixel_bytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, file_header_size + info_header_size + pixel_bytes);
    put32(out, 0);
    // The pixel data starts right after both headers, at byte 122.
    put32(out, file_header_size + info_header_size);

    put32(out, info_header_size);
    put32(out, size.x);
    put32(out, size.y);  // positive: the rows go from the bottom up
    put16(out, 1);
    put16(out, 32);
    // Compression 3 tells readers to take the channels through the four masks below.
    put32(out, bitfields);
    put32(out, pixel_bytes);
    put32(out, screen_pixels_per_metre);
    put32(out, screen_pixels_per_metre);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0x00FF0000);                      // red
    put32(out, 0x0000FF00);                      // green
    put32(out, 0x000000FF);                      // blue
    put32(out, 0xFF000000);                      // alpha
    put32(out, 0x73524742);                      // the sRGB colour space
    for (int n = 0; n < 12; ++n) put32(out, 0);  // end points and gamma, unused with sRGB

    // Counts y from size.y - 1 down to 0, and does not run at all for an image of height 0.
    for (unsigned y = size.y; y-- > 0;) {
        for (unsigned x = 0; x < size.x; ++x) {
            const sf::Color c = image.getPixel(x, y);
            // Bytes go in as B, G, R, A, so a little-endian 32-bit word has blue in its low byte
            // and alpha in its high byte, which matches the masks.
            out.push_back(static_cast<char>(c.b));
            out.push_back(static_cast<char>(c.g));
            out.push_back(static_cast<char>(c.r));
            out.push_back(static_cast<char>(c.a));
        }
    }
    return write_file_atomically(path, std::string(out.begin(), out.end()));
}

}  // namespace bublarium::pictures
