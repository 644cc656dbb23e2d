#include "history/records_file.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "menus/atomic_file.hpp"

namespace bublarium {

const char* const records_file_name = "rekordy.txt";

RecordTable load_records(const std::string& path) {
    std::ifstream file(path);
    if (!file) {
        if (errno != ENOENT) {
            std::cerr << "bublarium: cannot read " << path << ": " << std::strerror(errno) << "; no records\n";
        }
        return {};
    }
    try {
        return parse_records(file);
    } catch (const RecordsError& error) {
        file.close();
        const std::string aside = path + ".bad";
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            std::cerr << "bublarium: " << path << ": " << error.what() << "; cannot set it aside as " << aside << ": "
                      << std::strerror(errno) << "; no records\n";
        } else {
            std::cerr << "bublarium: " << path << ": " << error.what() << "; set aside as " << aside
                      << ", no records\n";
        }
        return {};
    }
}

bool save_records(const std::string& path, const RecordTable& records) {
    return write_file_atomically(path, records_text(records));
}

}  // namespace bublarium
