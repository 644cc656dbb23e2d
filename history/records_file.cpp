#include "history/records_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "files/atomic_file.hpp"
#include "files/backup_copy.hpp"
#include "files/file_report.hpp"
#include "files/regular_file.hpp"
#include "files/refused_saves.hpp"

namespace bublarium {

const char* const records_file_name = "rekordy.txt";

RecordTable load_records(const std::string& path) {
    std::error_code unknown;
    if (!std::filesystem::exists(path, unknown)) {
        return {};
    }
    std::string why = not_a_regular_file(path);
    std::ifstream file;
    if (why.empty()) {
        errno = 0;
        file.open(path);
        if (!file) why = errno != 0 ? std::strerror(errno) : "an input/output error";
    }
    if (!why.empty()) {
        mark_unread(path);
        report_file_problem("bublarium: cannot read " + path + ": " + why + "; no records");
        return {};
    }
    const RecordsReading reading = parse_records(file);
    if (reading.read_error) {
        mark_unread(path);
        report_file_problem("bublarium: cannot read " + path + " to its end; the records read are shown, none is saved");
        return reading.records;
    }
    if (!reading.bad_lines.empty()) {
        std::string lines;
        for (const std::string& line : reading.bad_lines) lines += line + "\n";
        const std::string aside = write_aside(path + ".bad", lines, why);
        const std::string count = std::to_string(reading.bad_lines.size());
        if (aside.empty()) {
            // Those lines are only in the file: it is not saved over.
            mark_unread(path);
            report_file_problem("bublarium: " + path + ": " + reading.first_problem + " (" + count +
                                " such lines); cannot set them aside: " + why + "; the other records are kept, none is saved");
        } else {
            report_file_problem("bublarium: " + path + ": " + reading.first_problem + " (" + count +
                                " such lines); set aside in " + aside + ", the other records are kept");
        }
    }
    return reading.records;
}

bool save_records(const std::string& path, const RecordTable& records) {
    if (save_refused(path)) return false;
    return write_file_atomically(path, records_text(records));
}

}  // namespace bublarium
