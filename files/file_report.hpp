// The one way a failed read or write of a file is told: one line on standard error, and kept for the
// window to show, since a desktop player never sees standard error.
#pragma once

#include <string>
#include <vector>

namespace bublarium {

// `line` names the file and says the reason.
void report_file_problem(const std::string& line);
// The lines reported since the last call, oldest first.
std::vector<std::string> take_file_problems();

}  // namespace bublarium
