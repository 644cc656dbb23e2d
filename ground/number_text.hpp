// Numbers as text in the replays, traces, packs and command lines, written and read the same way by every
// standard library.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace bublarium {

// Appends x as printf's "%.9g" writes it: nine significant digits, which read back as the same float.
void append_float_text(std::string& out, float x);

// The float a whole text gives: an optional '-', digits with an optional point and an optional exponent,
// or "inf", "infinity", "nan" in any case; no spaces, '+' or hexadecimal, nothing after the number, and
// nothing beyond the floats' range. Nothing when the text is not such a number.
std::optional<float> float_from_text(std::string_view text);

// Reads the whole number a whole text gives in `base` into `value`: digits only, with a leading '-' for a
// signed Number; no spaces, '+' or "0x", nothing after the number, and nothing beyond Number's range.
// False, `value` untouched, when the text is not such a number.
template <typename Number>
bool read_whole_number(std::string_view text, Number& value, int base = 10) {
    Number read{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, read, base);
    if (text.empty() || error != std::errc() || stop != end) return false;
    value = read;
    return true;
}

// A count of at most three digits, as a round pack writes its numbers: a sign or more digits is none.
std::optional<int> short_count_from_text(std::string_view text);

}  // namespace bublarium
