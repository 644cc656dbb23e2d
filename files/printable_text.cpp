/*
 * Turns any text into a line fit to print. Each well-formed UTF-8 character is kept unless it is a
 * control character. A control character, or a byte that starts no valid character, becomes '?'.
 * Text longer than the limit is cut at a character boundary and ends with '...'.
 */
#include "files/printable_text.hpp"

#include <algorithm>

namespace bublarium {
namespace {

constexpr char stand_in = '?';
constexpr std::string_view cut_mark = "...";
constexpr unsigned char delete_character = 0x7F;
// U+0080..U+009F, the C1 controls, are 0xC2 0x80..0x9F in UTF-8; some terminals obey them.
constexpr unsigned char c1_lead = 0xC2;
constexpr unsigned char last_c1_continuation = 0x9F;

bool continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the UTF-8 character at `at`, or 0 when none starts there.
std::size_t character_length(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if (!continuation(static_cast<unsigned char>(text[at + k]))) return 0;
    }
    return length;
}

bool control(std::string_view character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return first < ' ' || first == delete_character;
    return first == c1_lead && static_cast<unsigned char>(character[1]) <= last_c1_continuation;
}

}  // namespace

std::string printable_text(std::string_view text, std::size_t most_bytes) {
    const bool cut = text.size() > most_bytes;
    // The mark's bytes come out of the room: with most_bytes 10 and a 20-byte text, room is 7, so
    // at most 7 bytes of text are kept before the '...'.
    const std::size_t room = cut ? most_bytes - std::min(most_bytes, cut_mark.size()) : most_bytes;
    std::string shown;
    shown.reserve(std::min(text.size(), most_bytes));
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = character_length(text, at);
        // A byte that starts no valid character is taken alone, so the next byte is tried as a new
        // start.
        const std::string_view character = text.substr(at, length == 0 ? 1 : length);
        if (shown.size() + character.size() > room) break;
        if (length == 0 || control(character)) {
            shown += stand_in;
        } else {
            shown += character;
        }
        at += character.size();
    }
    if (cut) shown += cut_mark;
    return shown;
}

}  // namespace bublarium
