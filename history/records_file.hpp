// "rekordy.txt" beside the progress file: the records, read at start-up and saved whole after a record.
#pragma once

#include <string>

#include "history/records.hpp"

namespace bublarium {

extern const char* const records_file_name;

// A missing file holds no records. Lines that do not read as records are moved to path + ".bad" (or
// .bad.1, ...): the file is written anew with the other records, which are kept, and the move is said in one
// line. A file that cannot be read gives no records and is never saved over in this run.
RecordTable load_records(const std::string& path);
// Written atomically; a failure is said in one line.
bool save_records(const std::string& path, const RecordTable& records);

}  // namespace bublarium
