#include "files/unread_files.hpp"

#include <map>

#include "files/file_report.hpp"

namespace bublarium {
namespace {

// Each unread file, and whether a refused save has been said.
std::map<std::string, bool>& unread() {
    static std::map<std::string, bool> paths;
    return paths;
}

}  // namespace

void mark_unread(const std::string& path) { unread().emplace(path, false); }

bool save_refused_as_unread(const std::string& path) {
    const auto found = unread().find(path);
    if (found == unread().end()) return false;
    if (!found->second) {
        found->second = true;
        report_file_problem(path + ": not saved: it could not be read at start-up, so saving would lose what it holds");
    }
    return true;
}

}  // namespace bublarium
