/*
 * Formats pack problems as text, finds the column at which a piece of a line begins, keeps errors
 * up to a bound and splits line text into pieces. Every piece that trim, words and split return is
 * a view into the text they were given, which is what lets PackLine::column find a piece by its
 * byte offset within its line.
 */
#include "board/pack_text.hpp"

#include <algorithm>
#include <utility>

#include "files/printable_text.hpp"

namespace bublarium {
namespace {

constexpr std::string_view blanks = " \t\r";

// UTF-8 continuation bytes have the form 10xxxxxx; a column counts only the other bytes, so each
// character counts once however many bytes it takes.
bool continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string describe(const std::string& file, const PackProblem& problem) {
    std::string text = file;
    if (problem.line > 0) {
        text += ":" + std::to_string(problem.line) + ":" + std::to_string(problem.column);
    }
    // The file's name and the text quoted from it may hold anything.
    return printable_text(text + ": " + (problem.warning ? "warning: " : "") + problem.what);
}

int PackLine::column(std::string_view part) const {
    const auto offset = static_cast<std::size_t>(part.data() - text.data());
    // A piece lying before the last one counted restarts the count from the line's start;
    // otherwise counting goes on from there. For "é x", asking for "x" at byte 3 counts the lead
    // byte of é and the blank: column 1 + 2 = 3.
    if (offset < counted_bytes) {
        counted_bytes = 0;
        counted_column = 1;
    }
    counted_column += static_cast<int>(std::count_if(text.begin() + static_cast<std::ptrdiff_t>(counted_bytes),
                                                     text.begin() + static_cast<std::ptrdiff_t>(offset),
                                                     [](char c) { return !continuation_byte(c); }));
    counted_bytes = offset;
    return counted_column;
}

void PackProblems::error(const PackLine& line, std::string_view at, std::string what) {
    if (!full()) error_at(line.number, line.column(at), std::move(what));
}

void PackProblems::warning(const PackLine& line, std::string_view at, std::string what) {
    if (!full()) warning_at(line.number, line.column(at), std::move(what));
}

void PackProblems::error_at(int line, int column, std::string what) {
    if (full()) return;
    ++error_count_;
    // The error past the bound is not kept itself but becomes the closing problem, and from then
    // on full() drops everything: with a bound of 3, errors 1 to 3 are kept and the 4th stops the
    // reading.
    if (error_count_ > most_errors_) {
        stop_ = PackProblem{line, column,
                            "more than " + std::to_string(most_errors_) + " errors: the rest of the pack is not read",
                            false};
        return;
    }
    problems_.push_back({line, column, std::move(what), false});
}

void PackProblems::warning_at(int line, int column, std::string what) {
    if (!full()) problems_.push_back({line, column, std::move(what), true});
}

void PackProblems::pack_error(std::string what) {
    ++error_count_;
    problems_.push_back({1, 1, std::move(what), false});
}

std::vector<PackProblem> PackProblems::sorted() const {
    std::vector<PackProblem> in_order = problems_;
    std::stable_sort(in_order.begin(), in_order.end(), [](const PackProblem& a, const PackProblem& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    if (stop_) in_order.push_back(*stop_);
    return in_order;
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(blanks);
    // An all-blank text yields an empty view at its own end rather than a default view, so the
    // piece still points into the line and column() can place it.
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t start = text.find_first_not_of(blanks);
    while (start != std::string_view::npos) {
        const auto end = std::min(text.find_first_of(blanks, start), text.size());
        found.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(blanks, end);
    }
    return found;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace bublarium
