// The text of a round pack: its lines, where a piece of a line stands, and what is wrong at a place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bublarium {

// One thing wrong with a pack, or a warning of something that makes a round unfair.
struct PackProblem {
    int line = 0;  // 0 for the file as a whole
    int column = 0;
    std::string what;
    bool warning = false;
};

// "file:line:column: what", with "warning: " before the text of a warning.
std::string describe(const std::string& file, const PackProblem& problem);

// A line of a pack without its comment and line end.
struct PackLine {
    int number = 0;
    std::string_view text;

    // The column, counted in characters from 1, at which `part`, a piece of `text`, begins.
    int column(std::string_view part) const;

    // How far the columns are counted: the pieces asked for come mostly in the line's order, and each is
    // counted on from the one before, so that a line's problems cost its length, not its length squared.
    mutable std::size_t counted_bytes = 0;
    mutable int counted_column = 1;
};

// Collects the problems of a pack at their places, up to a bound on the errors: the error past it is
// told as the end of the reading, and nothing found after it is kept.
class PackProblems {
public:
    explicit PackProblems(int most_errors) : most_errors_(most_errors) {}

    void error(const PackLine& line, std::string_view at, std::string what);
    void warning(const PackLine& line, std::string_view at, std::string what);
    void error_at(int line, int column, std::string what);
    void warning_at(int line, int column, std::string what);
    // Of the pack as a whole, once its reading is over: kept whatever the bound.
    void pack_error(std::string what);

    int error_count() const { return error_count_; }
    // The bound is reached: the rest of the text is not read.
    bool full() const { return stop_.has_value(); }
    // In the order of the text; problems at one place keep the order they were found in. The end of the
    // reading, when the bound stopped it, comes last.
    std::vector<PackProblem> sorted() const;

private:
    int most_errors_;
    std::vector<PackProblem> problems_;
    std::optional<PackProblem> stop_;
    int error_count_ = 0;
};

std::string_view trim(std::string_view text);
// The pieces between runs of blanks.
std::vector<std::string_view> words(std::string_view text);
// The pieces between the separators, empty pieces included.
std::vector<std::string_view> split(std::string_view text, char separator);
std::string in_quotes(std::string_view text);

}  // namespace bublarium
