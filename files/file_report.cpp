#include "files/file_report.hpp"

#include <iostream>
#include <utility>

namespace bublarium {
namespace {

// A game reports a handful of problems at most; a flood (a folder gone read-only) keeps its first lines.
constexpr std::size_t most_kept = 16;

std::vector<std::string>& pending() {
    static std::vector<std::string> lines;
    return lines;
}

}  // namespace

void report_file_problem(const std::string& line) {
    std::cerr << line << '\n';
    if (pending().size() < most_kept) pending().push_back(line);
}

std::vector<std::string> take_file_problems() { return std::exchange(pending(), {}); }

}  // namespace bublarium
