/*
 * Turns a pack's text into a RoundPack plus every error and warning found, each placed at a line
 * and column. PackReader reads line by line: a key starting with a digit sends the line to the
 * current round's MapReader, "pack" and "round" lines are handled alone, and any other key must be
 * a known setting. The round being read lives in a RoundDraft until the next "round:" line or the
 * end of the text, when finish_round checks it, may warn of unfairness and appends it to the pack.
 * read_round_pack then adds a fingerprint of the raw bytes; read_round_pack_file loads the file
 * first.
 */
#include "board/round_pack.hpp"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <set>
#include <utility>

#include "board/map_notation.hpp"
#include "files/bounded_read.hpp"
#include "files/printable_text.hpp"
#include "ground/number_text.hpp"
#include "ground/state.hpp"
#include "ground/state_fingerprint.hpp"

namespace bublarium {
namespace {

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
constexpr FileKind pack_file{"a round pack", largest_pack_bytes};
// A name the wheel and the window's title show: far longer than either has room for.
constexpr std::size_t longest_name = 100;
constexpr int most_colours = 5;
// The highest value kul_do_opadania, kule_reg and bonus may take.
constexpr int most_shots = 99;
// The queue runs from the first loaded slot to the last slot below the shot slot.
constexpr int longest_queue = shot_slot - first_loaded_slot;

// The order must match setting_names: read_setting turns a name's position in that array into the
// Setting.
enum Setting { colours, kul_do_opadania, kule_reg, bonus, queue, setting_count };
constexpr std::array<std::string_view, setting_count> setting_names{"colours", "kul_do_opadania", "kule_reg", "bonus",
                                                                    "queue"};

// A fixed queue colour and where it was written.
struct QueueEntry {
    // Fixed queue colours are kept with their places because they are checked against the round's
    // colours only in finish_round, and a "colours:" line may come after the "queue:" line.
    int colour;
    int line;
    int column;
};

// The round being read, up to the next "round:" line or the end of the text.
struct RoundDraft {
    Round round;
    int line = 0;
    bool counted = true;    // false past the 24th round
    // A round whose own lines add nothing to this count gets the unfairness warnings; any error of
    // its own stops them.
    int errors_before = 0;  // the pack's errors when the round began
    // Marks each setting met in this round, to refuse a second line for it and to require
    // "colours:".
    std::array<bool, setting_count> given{};
    std::vector<QueueEntry> queue;
    MapReader map;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The byte at which `text` stops being UTF-8, or npos.
std::size_t utf8_end(std::string_view text) {
    // Lead bytes C2..DF, E0..EF and F0..F4 start sequences of 2, 3 and 4 bytes; any other byte
    // from 80 up, a stray continuation or an unused lead, stops the text at once.
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
        } else if (lead >= 0x80) {
            return i;
        }
        // A sequence cut short by the end of the line stops the text at its lead byte: a lone C3
        // at the end returns its own offset, while C3 A9 passes.
        if (i + extra >= text.size()) return i;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
        }
        i += extra + 1;
    }
    return std::string_view::npos;
}

class PackReader {
public:
    PackReading read(std::string_view text) {
        if (text.substr(0, byte_order_mark.size()) == byte_order_mark) text.remove_prefix(byte_order_mark.size());
        int number = 0;
        // Lines split on '\n' only, so a Windows line end leaves a '\r' that trim then removes as
        // a blank.
        for (const auto raw : split(text, '\n')) {
            if (problems_.full()) break;
            read_line(++number, raw);
        }
        finish_round();
        if (!named_) problems_.pack_error("the pack has no name: begin it with a line \"pack: NAME\"");
        if (reading_.pack.rounds.empty()) problems_.pack_error("the pack has no round");
        reading_.problems = problems_.sorted();
        return std::move(reading_);
    }

private:
    void read_line(int number, std::string_view raw) {
        const std::size_t bad = utf8_end(raw);
        if (bad != std::string_view::npos) {
            // The whole raw line is used here because the bad byte may lie in a comment, past the
            // cut made next; the line is still read after the error.
            problems_.error(PackLine{number, raw}, raw.substr(bad), "the text is not UTF-8");
        }
        const PackLine line{number, raw.substr(0, raw.find('#'))};
        const auto text = trim(line.text);
        if (text.empty()) return;
        // The first colon splits key from value, so a round name may hold colons of its own.
        const auto colon = text.find(':');
        if (colon == std::string_view::npos) {
            problems_.error(line, text, "expected \"setting: value\" or a map row \"rows: cells\"");
            return;
        }
        const auto key = trim(text.substr(0, colon));
        const auto value = trim(text.substr(colon + 1));
        // Any key starting with a digit is taken as a map row label, such as "2, 6, 10" or "0–10
        // even".
        if (!key.empty() && is_digit(key[0])) {
            if (!round_) {
                problems_.error(line, key, "a map row before the first \"round:\" line");
                return;
            }
            round_->map.read(line, key, value, problems_);
        } else if (key == "pack") {
            read_pack_name(line, key, value);
        } else if (key == "round") {
            start_round(line, key, value);
        } else {
            read_setting(line, key, value);
        }
    }

    void read_pack_name(const PackLine& line, std::string_view key, std::string_view value) {
        if (named_ || round_) {
            problems_.error(line, key, "the pack's name is given once, before its rounds");
        } else if (value.empty()) {
            problems_.error(line, value, "the pack needs a name");
        } else {
            reading_.pack.name = printable_text(value, longest_name);
        }
        // Set even when the line was refused, so a later "pack:" line is refused too and no
        // missing-name error is added at the end.
        named_ = true;
    }

    void start_round(const PackLine& line, std::string_view key, std::string_view value) {
        finish_round();
        round_.emplace();
        round_->line = line.number;
        // Taken before this line's own errors, so an empty name or a round past the limit counts
        // against this round.
        round_->errors_before = problems_.error_count();
        round_->round.name = printable_text(value, longest_name);
        if (value.empty()) problems_.error(line, value, "a round needs a name");
        // A round past round_count is still read and checked, but finish_round drops it because it
        // is not counted.
        if (counted_rounds_ == round_count) {
            problems_.error(line, key, "a pack holds at most " + std::to_string(round_count) + " rounds");
            round_->counted = false;
        } else {
            ++counted_rounds_;
        }
    }

    void read_setting(const PackLine& line, std::string_view key, std::string_view value) {
        const auto found = std::find(setting_names.begin(), setting_names.end(), key);
        if (found == setting_names.end()) {
            problems_.error(
                line, key,
                "unknown setting " + in_quotes(key) +
                    " (a line is pack, round, colours, kul_do_opadania, kule_reg, bonus, queue or a map row)");
            return;
        }
        const auto setting = static_cast<Setting>(found - setting_names.begin());
        if (!round_) {
            problems_.error(line, key, in_quotes(key) + " before the first \"round:\" line");
            return;
        }
        if (round_->given[setting]) {
            problems_.error(line, key, in_quotes(key) + " is given twice in this round");
            return;
        }
        // Marked even when its value is then refused, so a wrong "colours:" line does not also
        // bring a missing-colours error.
        round_->given[setting] = true;
        Round& round = round_->round;
        switch (setting) {
            case colours: read_colours(line, value); break;
            // The least value is 0 for kul_do_opadania and bonus and 1 for kule_reg; each runs up
            // to most_shots.
            case kul_do_opadania: read_count(line, key, value, 0, round.kul_do_opadania); break;
            case kule_reg: read_count(line, key, value, 1, round.kule_reg); break;
            case bonus: read_count(line, key, value, 0, round.bonus); break;
            case queue: read_queue(line, value); break;
            case setting_count: break;
        }
    }

    std::optional<int> in_range(const PackLine& line, std::string_view what, std::string_view text, int lowest,
                                int highest) {
        const auto n = short_count_from_text(text);
        // Only a number that parses and falls in range is returned; anything else is reported at
        // the value's own place in the line.
        if (n && *n >= lowest && *n <= highest) return n;
        problems_.error(line, text,
                        std::string(what) + " must be a whole number from " + std::to_string(lowest) + " to " +
                            std::to_string(highest) + ", not " + in_quotes(text));
        return std::nullopt;
    }

    void read_count(const PackLine& line, std::string_view key, std::string_view value, int lowest, int& into) {
        if (const auto n = in_range(line, key, value, lowest, most_shots)) into = *n;
    }

    // "5", or "4 board, 5 loaded".
    void read_colours(const PackLine& line, std::string_view value) {
        Round& round = round_->round;
        const auto parts = split(value, ',');
        // One part sets both counts: "3" gives 3 board and 3 loaded colours.
        if (parts.size() == 1) {
            if (const auto n = in_range(line, "colours", value, 1, most_colours))
                round.colours = round.board_colours = *n;
            return;
        }
        const auto board = words(parts[0]);
        // A third part leaves `loaded` empty, so the whole text is refused.
        const auto loaded = parts.size() == 2 ? words(parts[1]) : std::vector<std::string_view>{};
        if (board.size() != 2 || board[1] != "board" || loaded.size() != 2 || loaded[1] != "loaded") {
            problems_.error(line, value, "colours are written \"5\" or \"4 board, 5 loaded\", not " + in_quotes(value));
            return;
        }
        // Both counts are checked before either is used, so a line wrong in both places gets both
        // errors; "5 board, 4 loaded" then fails for having more board colours than loaded.
        const auto on_board = in_range(line, "the board's colours", board[0], 1, most_colours);
        const auto in_queue = in_range(line, "the loaded colours", loaded[0], 1, most_colours);
        if (!on_board || !in_queue) return;
        if (*on_board > *in_queue) {
            problems_.error(line, board[0],
                            "the board's " + std::to_string(*on_board) + " colours are more than the " +
                                std::to_string(*in_queue) + " loaded");
            return;
        }
        round.board_colours = *on_board;
        round.colours = *in_queue;
    }

    void read_queue(const PackLine& line, std::string_view value) {
        std::vector<int>& colours = round_->round.queue_colours;
        for (const auto word : words(value)) {
            // The word that would go past longest_queue is reported and the rest of the line is
            // dropped.
            if (static_cast<int>(colours.size()) == longest_queue) {
                problems_.error(line, word, "the queue holds at most " + std::to_string(longest_queue) + " balls");
                return;
            }
            if (word == "r") {
                colours.push_back(random_colour);
            } else if (const auto n = in_range(line, "a queue colour", word, 1, most_colours)) {
                colours.push_back(*n);
                round_->queue.push_back({*n, line.number, line.column(word)});
            } else {
                // A refused word still takes its slot as random, so the colours after it keep
                // their slots.
                colours.push_back(random_colour);
            }
        }
    }

    void finish_round() {
        if (!round_) return;
        RoundDraft& draft = *round_;
        Round& round = draft.round;
        const std::string name = in_quotes(round.name);
        if (!draft.given[colours]) problems_.error_at(draft.line, 1, "round " + name + " has no \"colours:\" line");
        if (!draft.map.given()) {
            problems_.error_at(draft.line, 1, "round " + name + " has no map");
        } else {
            // Cells come only from a given map, so a round without one keeps an empty cell list.
            round.cells = draft.map.cells(problems_);
        }
        check_queue(draft);
        // A round with mistakes would give warnings about what was not meant.
        if (problems_.error_count() == draft.errors_before) warn_of_unfairness(draft);
        // A round past the limit is dropped here, after all its checks; round_lines stays in step
        // with rounds.
        if (draft.counted) {
            reading_.pack.rounds.push_back(std::move(round));
            reading_.round_lines.push_back(draft.line);
        }
        round_.reset();
    }

    void check_queue(const RoundDraft& draft) {
        for (const QueueEntry& entry : draft.queue) {
            // Checked against the loaded colours, not the board's: with "colours: 3", a queue
            // colour 4 is an error here, while 6 was already refused by in_range.
            if (entry.colour > draft.round.colours) {
                problems_.error_at(entry.line, entry.column,
                                   "queue colour " + std::to_string(entry.colour) + " is above the round's " +
                                       std::to_string(draft.round.colours) + " colours");
            }
        }
    }

    void warn_of_unfairness(const RoundDraft& draft) {
        const Round& round = draft.round;
        if (round.cells.empty()) {
            problems_.warning_at(draft.line, 1,
                                 "round " + in_quotes(round.name) + " has no ball: it is won before its first shot");
        }
        // Colours of the filled cells, random_colour among them; a colour above the round's count
        // is warned of once, at its first cell.
        std::set<int> fixed;
        bool random_cells = false;
        for (const MapCell& cell : round.cells) {
            if (cell.kolor == random_colour) random_cells = true;
            if (cell.kolor > round.colours && fixed.count(cell.kolor) == 0) {
                problems_.warning_at(draft.line, 1,
                                     "row " + std::to_string(cell.row) + ", column " + std::to_string(cell.column) +
                                         " has colour " + std::to_string(cell.kolor) + ", above the round's " +
                                         std::to_string(round.colours) +
                                         " colours: the game raises its colour count when it meets it");
            }
            fixed.insert(cell.kolor);
        }
        // The colour checks redraw a loaded or next ball whose colour hangs nowhere on the board.
        for (const QueueEntry& entry : draft.queue) {
            // A queue colour is warned of when no cell has it fixed and random cells cannot bring
            // it: with 4 board colours and random cells, a fixed 5 with no 5 on the board is
            // warned of, a 3 is not.
            if (fixed.count(entry.colour) == 0 && !(random_cells && entry.colour <= round.board_colours)) {
                problems_.warning_at(entry.line, entry.column,
                                     "queue colour " + std::to_string(entry.colour) +
                                         " is not on the board: the game draws another colour for that ball");
            }
        }
    }

    PackReading reading_;
    PackProblems problems_{most_pack_errors};
    std::optional<RoundDraft> round_;
    bool named_ = false;
    int counted_rounds_ = 0;
};

}  // namespace

bool PackReading::has_errors() const {
    // Warnings alone leave a pack without errors.
    return std::any_of(problems.begin(), problems.end(), [](const PackProblem& p) { return !p.warning; });
}

std::vector<PackProblem> PackReading::errors() const {
    std::vector<PackProblem> found;
    std::copy_if(problems.begin(), problems.end(), std::back_inserter(found),
                 [](const PackProblem& p) { return !p.warning; });
    return found;
}

PackReading read_round_pack(std::string_view text) {
    PackReading reading = PackReader().read(text);
    Fingerprint fingerprint;
    // The fingerprint covers every byte of the text as given, byte order mark included, since
    // read() strips it only from its own copy of the view.
    for (const char byte : text) fingerprint.add(byte);
    reading.fingerprint = fingerprint.value();
    return reading;
}

PackReading read_round_pack_file(const std::string& path) {
    const FileText file = read_whole_file(path, pack_file);
    if (!file.problem.empty()) {
        PackReading unreadable;
        const std::string why = file.missing ? "cannot be read" : "cannot be read: " + file.problem;
        unreadable.problems.push_back({0, 0, why, false});
        return unreadable;
    }
    return read_round_pack(file.text);
}

}  // namespace bublarium
