// Reading a file from outside the game: only a regular file, never more than its kind can hold, and never
// a wait (a FIFO would hold the reader until something wrote to it, a device may never end).
#pragma once

#include <string>

namespace bublarium {

// What a kind of file is called in a message, and the most it holds.
struct FileKind {
    const char* name;  // "a replay", as in "more than a replay holds"
    long long most_bytes;
};

struct FileText {
    std::string text;      // what was read: the whole file, or its start for read_file_start
    std::string problem;   // empty when the file was read; otherwise why not, e.g. "it is a FIFO, not a regular file"
    bool missing = false;  // no file of that name (the problem says so too)
    bool cut_short = false;  // a read failed part way: `text` holds what was read before
};

// The whole of the regular file at `path`; a file of more than kind.most_bytes is not read at all, its size
// known beforehand or counted while reading.
FileText read_whole_file(const std::string& path, const FileKind& kind);
// At most the first `bytes` of the regular file at `path`, however large it is.
FileText read_file_start(const std::string& path, long long bytes);

}  // namespace bublarium
