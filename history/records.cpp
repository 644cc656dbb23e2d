/*
 * Keeps each round's highest score and fewest shots, and reads and writes them as text.
 * parse_records checks each line with line_problem, feeds good lines to RecordTable::keep and
 * collects the rest. records_text writes the same format that parse_records reads.
 */
#include "history/records.hpp"

#include <algorithm>
#include <sstream>

namespace bublarium {

// Shots fired are counted as the slots loaded past the first one.
Record round_record(const State& s) { return {s.score, s.k - first_loaded_slot}; }

// round must lie in 1..round_count, since records_ is indexed without a check; a higher score
// alone or fewer shots alone is enough.
bool RecordTable::beaten_by(int round, Record won) const {
    const std::optional<Record>& best = records_[round];
    return !best || won.score > best->score || won.shots < best->shots;
}

bool RecordTable::keep(int round, Record won) {
    if (!beaten_by(round, won)) {
        return false;
    }
    // Score and shots are kept apart, so the pair may come from two wins: best {500, 12} and won
    // {400, 10} give {500, 10}.
    std::optional<Record>& best = records_[round];
    if (!best) {
        best = won;
    } else {
        best->score = std::max(best->score, won.score);
        best->shots = std::min(best->shots, won.shots);
    }
    return true;
}

std::string record_text(const Record& record, Language language) {
    return text(TextKey::rekord, language) + std::to_string(record.score) + text(TextKey::pkt, language) +
           std::to_string(record.shots) + " " +
           plural_text("strzał", "strzały", static_cast<unsigned long>(record.shots), language);
}

std::string records_text(const RecordTable& records) {
    std::string text = "# runda punkty strzaly\n";
    for (int round = 1; round <= round_count; ++round) {
        if (const std::optional<Record> best = records.of(round)) {
            text +=
                std::to_string(round) + " " + std::to_string(best->score) + " " + std::to_string(best->shots) + "\n";
        }
    }
    return text;
}

namespace {

// Why the line is no record, or empty when it is one; a comment after '#' is the player's own.
std::string line_problem(const std::string& text, const RecordTable& records, int& round, Record& best) {
    // The '#' comment is cut off before reading, and a fourth word makes the line bad.
    std::istringstream line(text.substr(0, text.find('#')));
    std::string extra;
    if (!(line >> round >> best.score >> best.shots) || (line >> extra)) return "not 'round score shots'";
    if (round < 1 || round > round_count) return "no round " + std::to_string(round);
    if (best.score < 0 || best.shots < 0) return "a negative count";
    // A repeated round is refused, so the file's first line for that round stands.
    if (records.of(round)) return "a second record of round " + std::to_string(round);
    return {};
}

}  // namespace

RecordsReading parse_records(std::istream& in) {
    RecordsReading reading;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        std::string first;
        // Blank and comment lines are skipped but still counted, so reported line numbers match
        // the file.
        if (!(words >> first) || first[0] == '#') continue;
        int round = 0;
        Record best;
        const std::string problem = line_problem(text, reading.records, round, best);
        if (problem.empty()) {
            reading.records.keep(round, best);
            continue;
        }
        reading.bad_lines.push_back(text);
        // Only the first bad line's reason is kept; later bad lines just join bad_lines.
        if (reading.first_problem.empty()) reading.first_problem = "line " + std::to_string(number) + ": " + problem;
    }
    return reading;
}

}  // namespace bublarium
