/*
 * Puts numbers into a title pattern's %d marks, and reads them back out of a title. The pattern is
 * cut at its marks into literal parts. A title matches when its tail is the first part, then a
 * number and a part in turn, up to the text's end. The text before that tail comes back as a
 * prefix.
 */
#include "ground/window_title.hpp"

#include <cctype>
#include <cstddef>

namespace bublarium {
namespace {

constexpr const char* number_mark = "%d";
constexpr std::size_t mark_size = 2;
// More digits than a title's numbers have are no title's number.
constexpr std::size_t most_digits = 10;

// The pattern's text between its %d marks.
std::vector<std::string> literal_parts(const std::string& pattern) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // For "R%d->%d" the parts are "R", "->" and "", so there is always one part more than there
    // are marks.
    for (std::size_t at = pattern.find(number_mark); at != std::string::npos; at = pattern.find(number_mark, start)) {
        parts.push_back(pattern.substr(start, at - start));
        start = at + mark_size;
    }
    parts.push_back(pattern.substr(start));
    return parts;
}

// Reads the parts after the first from `at`: a number, then the next part; true when they end the text.
bool read_rest(const std::vector<std::string>& parts, const std::string& text, std::size_t at,
               std::vector<long>& numbers) {
    for (std::size_t n = 1; n < parts.size(); ++n) {
        const std::size_t start = at;
        if (at < text.size() && text[at] == '-') ++at;
        // The minus sign counts toward the ten characters, so a negative number keeps at most nine
        // digits.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) && at - start < most_digits) {
            ++at;
        }
        if (at == start || !std::isdigit(static_cast<unsigned char>(text[at - 1]))) return false;
        numbers.push_back(std::stol(text.substr(start, at - start)));
        if (text.compare(at, parts[n].size(), parts[n]) != 0) return false;
        at += parts[n].size();
    }
    return at == text.size();
}

}  // namespace

std::string filled(const std::string& pattern, const std::vector<long>& numbers) {
    std::string text;
    std::size_t start = 0;
    for (const long number : numbers) {
        const std::size_t at = pattern.find(number_mark, start);
        // Numbers beyond the pattern's marks are dropped, and marks beyond the numbers stay in the
        // result as a literal %d.
        if (at == std::string::npos) break;
        text += pattern.substr(start, at - start) + std::to_string(number);
        start = at + mark_size;
    }
    return text + pattern.substr(start);
}

std::optional<TitleParts> parts_of(const std::string& pattern, const std::string& text) {
    const std::vector<std::string> parts = literal_parts(pattern);
    // Tries the first part's places from the rightmost leftward, so the latest start that matches
    // wins. At 0 the loop stops, since at - 1 would wrap.
    for (std::size_t at = text.rfind(parts.front()); at != std::string::npos;
         at = at == 0 ? std::string::npos : text.rfind(parts.front(), at - 1)) {
        std::vector<long> numbers;
        // For the pattern "R%d->%d" and the text "X R3->12", the prefix is "X " and the numbers
        // are 3 and 12.
        if (read_rest(parts, text, at + parts.front().size(), numbers)) return TitleParts{text.substr(0, at), numbers};
    }
    return std::nullopt;
}

}  // namespace bublarium
