// The records of the rounds: for each round won, the best score and the fewest shots of a win.
#pragma once

#include <array>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "ground/state.hpp"
#include "ground/texts.hpp"

namespace bublarium {

// What a won round counts: the points shown as "Punkty: " when it is left, and the shots fired.
struct Record {
    int score = 0;
    int shots = 0;
};

// The score and the shots of the round being played in `s`.
Record round_record(const State& s);

class RecordTable {
public:
    // The best of the round's wins so far: nothing before its first win.
    std::optional<Record> of(int round) const { return records_[round]; }

    // Whether a win with `won` would set a record: a higher score, fewer shots, or the round's first win.
    bool beaten_by(int round, Record won) const;
    // Keeps the better score and the fewer shots, each on its own; true when either was set.
    bool keep(int round, Record won);

private:
    std::array<std::optional<Record>, round_count + 1> records_{};  // by round number, 0 unused
};

// What a records file held: every line that reads, and those that do not, each kept as it stands.
struct RecordsReading {
    RecordTable records;
    std::vector<std::string> bad_lines;
    std::string first_problem;  // "line 2: not 'round score shots'", or empty
};

// The record as the round wheel shows it: "Rekord: 1234 pkt, 12 strzałów" (UTF-8).
std::string record_text(const Record& record, Language language = Language::pl);

// One line per round with a record, "round score shots", after a comment line saying so.
std::string records_text(const RecordTable& records);
// A line reads as "round score shots", optionally followed by a comment after '#'.
RecordsReading parse_records(std::istream& in);

}  // namespace bublarium
