#include "files/file_report.hpp"

#include <iostream>
#include <utility>

#include "files/printable_text.hpp"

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
    // A path or a line quoted from a stranger's file may hold anything.
    const std::string shown = printable_text(line);
    std::cerr << shown << '\n';
    if (pending().size() < most_kept) pending().push_back(shown);
}

std::vector<std::string> take_file_problems() { return std::exchange(pending(), {}); }

}  // namespace bublarium
