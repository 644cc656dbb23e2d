// "rekordy.txt" beside the progress file: the records, read at start-up and saved whole after a record.
#pragma once

#include <string>

#include "history/records.hpp"

namespace bublarium {

extern const char* const records_file_name;

// A missing file holds no records. A file that does not read as records is set aside as path + ".bad",
// which is said in one line on standard error, and the game goes on with no records.
RecordTable load_records(const std::string& path);
// Written atomically; a failure is said in one line on standard error.
bool save_records(const std::string& path, const RecordTable& records);

}  // namespace bublarium
