#include "history/records_file.hpp"

#include <filesystem>
#include <system_error>

#include "files/atomic_file.hpp"
#include "files/backup_copy.hpp"
#include "files/bounded_read.hpp"
#include "files/file_report.hpp"
#include "files/refused_saves.hpp"
#include "files/text_stream.hpp"

namespace bublarium {

const char* const records_file_name = "rekordy.txt";

namespace {

// 24 lines of records, and room for any comments a player adds to them many times over.
constexpr FileKind records_file{"a records file", 1024 * 1024};

// The lines that do not read go to path.bad (or the next free number) and out of the file, so that the next
// start does not set them aside again.
void move_aside(const std::string& path, const RecordsReading& reading) {
    const std::string found = "bublarium: " + path + ": " + reading.first_problem + " (" +
                              std::to_string(reading.bad_lines.size()) + " such lines)";
    if (save_refused(path)) {
        report_file_problem(found + "; left in the file for the game that holds the folder");
        return;
    }
    std::string lines;
    for (const std::string& line : reading.bad_lines) lines += line + "\n";
    std::string why;
    const std::string aside = write_aside(path + ".bad", lines, why);
    if (aside.empty()) {
        // Those lines are only in the file: it is not saved over.
        mark_unread(path);
        report_file_problem(found + "; cannot set them aside: " + why + "; the other records are kept, none is saved");
        return;
    }
    if (!write_file_atomically(path, records_text(reading.records))) {
        // Still in the file: the copy would be a second one at the next start.
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        mark_unread(path);
        report_file_problem(found + "; left in the file; the other records are kept, none is saved");
        return;
    }
    report_file_problem(found + "; moved to " + aside + ", the other records are kept");
}

}  // namespace

RecordTable load_records(const std::string& path) {
    const FileText file = read_whole_file(path, records_file);
    if (file.missing) {
        return {};
    }
    if (!file.problem.empty() && !file.cut_short) {
        mark_unread(path);
        report_file_problem("bublarium: cannot read " + path + ": " + file.problem + "; no records");
        return {};
    }
    TextStream text(file.text);
    const RecordsReading reading = parse_records(text);
    if (file.cut_short) {
        mark_unread(path);
        report_file_problem("bublarium: cannot read " + path + " to its end: " + file.problem +
                            "; the records read are shown, none is saved");
        return reading.records;
    }
    if (!reading.bad_lines.empty()) move_aside(path, reading);
    return reading.records;
}

bool save_records(const std::string& path, const RecordTable& records) {
    if (save_refused(path)) return false;
    return write_file_atomically(path, records_text(records));
}

}  // namespace bublarium
