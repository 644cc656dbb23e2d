// Decimal text of a number, for the window titles.
#pragma once

#include <sstream>
#include <string>

namespace bublarium {

template <typename Number>
std::string to_string(Number value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace bublarium
