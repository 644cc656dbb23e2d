// Floats as text in the replays and traces, written and read the same way by every standard library.
#pragma once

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

}  // namespace bublarium
