#include "files/refused_saves.hpp"

#include <map>

#include "files/file_report.hpp"

namespace bublarium {
namespace {

// Each unread file, and whether a refused save has been said.
std::map<std::string, bool>& unread() {
    static std::map<std::string, bool> paths;
    return paths;
}

// Why nothing is saved; said as the saves stop.
std::string& held_because() {
    static std::string why;
    return why;
}

}  // namespace

void mark_unread(const std::string& path) { unread().emplace(path, false); }

void hold_saves(const std::string& why) {
    held_because() = why;
    report_file_problem(why);
}

bool save_refused(const std::string& path) {
    if (!held_because().empty()) return true;
    const auto found = unread().find(path);
    if (found == unread().end()) return false;
    if (!found->second) {
        found->second = true;
        report_file_problem(path + ": not saved: it could not be read at start-up, so saving would lose what it holds");
    }
    return true;
}

}  // namespace bublarium
