// What the command-line tools share in reading their arguments: the one kind of error a wrong
// argument raises, and whole numbers read exactly (no sign tricks, spaces or trailing letters).
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <system_error>

namespace bublarium {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename Number>
Number whole_number(const std::string& option, const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        throw UsageError(option + " needs a whole number, not '" + text + "'");
    }
    return value;
}

}  // namespace bublarium
