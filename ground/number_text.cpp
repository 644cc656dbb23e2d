#include "ground/number_text.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace bublarium {
namespace {

// The most digits of a round pack's numbers: more would be a mistake, never a count.
constexpr std::size_t short_count_digits = 3;

// Room for "-1.23456789e-38" and any NaN or infinity.
constexpr int float_text_room = 32;
constexpr char minus = '-';

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at])) ++at;
    return at;
}

bool equal_ignoring_case(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
}

// "nan" may carry letters, digits and underscores in parentheses.
bool is_nan_text(std::string_view text) {
    constexpr std::string_view nan = "nan";
    if (text.size() == nan.size()) return equal_ignoring_case(text, nan);
    if (text.size() < nan.size() + 2 || !equal_ignoring_case(text.substr(0, nan.size()), nan) ||
        text[nan.size()] != '(' || text.back() != ')') {
        return false;
    }
    for (const char c : text.substr(nan.size() + 1, text.size() - nan.size() - 2)) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

// Digits with an optional point, at least one digit, then an optional exponent with at least one digit.
bool is_decimal_text(std::string_view text) {
    std::size_t at = skip_digits(text, 0);
    std::size_t digits = at;
    if (at < text.size() && text[at] == '.') {
        const std::size_t after_point = skip_digits(text, at + 1);
        digits += after_point - (at + 1);
        at = after_point;
    }
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponent_end = skip_digits(text, at);
        if (exponent_end == at) return false;
        at = exponent_end;
    }
    return at == text.size();
}

bool is_float_text(std::string_view text) {
    if (!text.empty() && text[0] == minus) text.remove_prefix(1);
    return is_decimal_text(text) || equal_ignoring_case(text, "inf") || equal_ignoring_case(text, "infinity") ||
           is_nan_text(text);
}

}  // namespace

void append_float_text(std::string& out, float x) {
    char text[float_text_room];
    const int length = std::snprintf(text, sizeof text, "%.9g", static_cast<double>(x));
    out.append(text, static_cast<std::size_t>(length));
}

std::optional<float> float_from_text(std::string_view text) {
    if (!is_float_text(text)) return std::nullopt;
    const std::string whole(text);
    errno = 0;
    const float value = std::strtof(whole.c_str(), nullptr);
    // Beyond the range: an infinity from digits, or a zero from digits that were not zero. Denormals are kept.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
    return value;
}

std::optional<int> short_count_from_text(std::string_view text) {
    if (text.size() > short_count_digits) return std::nullopt;
    unsigned int count = 0;
    if (!read_whole_number(text, count)) return std::nullopt;
    return static_cast<int>(count);
}

}  // namespace bublarium
