/*
 * Converts a Replay to its text file and back. Writing walks header_keys in order, one "key value"
 * line per value each entry yields. Then comes "inputs", then the inputs, menu outcomes and checks
 * merged by frame, then "end". Reading runs ReplayReader through three phases: the format line,
 * the header up to "inputs" and the body up to "end". Each line is validated as it comes, and a
 * problem throws a ReplayError naming the file and line. read_replay bounds the file's size before
 * parsing.
 */
#include "history/replay_text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "files/bounded_read.hpp"
#include "files/printable_text.hpp"
#include "files/text_stream.hpp"
#include "ground/number_text.hpp"
#include "ground/state.hpp"
#include "history/field_bounds.hpp"
#include "history/state_changes.hpp"

namespace bublarium {
namespace {

const char* const format_word = "bublarium-replay";
// Describes the file as "a replay" and caps its size at largest_replay_bytes for read_whole_file.
constexpr FileKind replay_file{"a replay", largest_replay_bytes};
// What editors that save "UTF-8 with BOM" put before the first line.
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
// The longest value the game writes is a pack's absolute path, which a system keeps within this.
constexpr std::size_t longest_header_value = 4096;

// Always 16 lowercase digits: to_chars writes no leading zeros, and the difference is made up in
// front, so 0xabc becomes 0000000000000abc.
std::string hex(std::uint64_t value) {
    char text[17];
    const auto end = std::to_chars(text, text + 16, value, 16).ptr;
    return std::string(static_cast<std::size_t>(16 - (end - text)), '0') + std::string(text, end);
}

// What follows `word` in `text` after one separator, spaces kept; empty when nothing does.
std::string rest_after(const std::string& text, const std::string& word) {
    // The +1 skips exactly one separator: in "title  Bublarium" the value is " Bublarium", its
    // second space kept. A key with nothing after it, such as "program" alone, gives an empty
    // value.
    const std::size_t start = text.find(word) + word.size() + 1;
    return start < text.size() ? text.substr(start) : "";
}

// The cast keeps bytes above 127, as in UTF-8 text, out of the negative values iscntrl does not
// accept.
bool is_control(char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }

// A header value as written: a control character (a newline in a pack's path, say) would end the line
// or not read back, so it is written as '?'.
std::string printable(std::string value) {
    std::replace_if(value.begin(), value.end(), is_control, '?');
    return value;
}

// A start or changed line must name a field and hold values the game itself gives that field: the replay plays on
// the rules, which index and loop by these fields. What is wrong with it, or nothing.
std::optional<std::string> field_line_problem(const std::string& line) {
    // A throwaway default State: applying the line checks that it parses, and only this local copy
    // is touched.
    State scratch;
    try {
        set_field(scratch, line);
    } catch (const FieldError& error) {
        return error.what();
    }
    // The field's name is the line's first word, and its new value in scratch is checked against
    // that field's bounds.
    std::istringstream words(line);
    std::string name;
    words >> name;
    return field_out_of_bounds(scratch, name);
}

std::optional<std::string> hex_problem(const std::string& key, const std::string& value, std::uint64_t& number) {
    // Exactly 16 digits, as hex() writes them; the digits are read straight into `number`.
    if (value.size() != 16 || !read_whole_number(value, number, 16)) {
        return key + " '" + value + "' is not 16 hexadecimal digits";
    }
    return std::nullopt;
}

// How often a header line stands in a replay.
enum class Presence {
    once,            // exactly once
    with_pack_file,  // once for a pack file, never for the built-in rounds
    any,             // any number of times
};

// One header line: its key, how often it stands, how its value is read into a replay (the problem, or
// nothing), and the values a replay writes (one line each, in the table's order).
struct HeaderKey {
    const char* key;
    Presence presence;
    // read returns a problem text or nothing. write returns one value per line, so an empty vector
    // omits the key and several values repeat it.
    std::optional<std::string> (*read)(Replay& replay, const std::string& value);
    std::vector<std::string> (*write)(const Replay& replay);
};

// The order of this table is the order the header lines are written. Reading accepts them in any
// order, and check_header_complete goes by the presence column.
const HeaderKey header_keys[] = {
    {"program", Presence::once,
     [](Replay& r, const std::string& value) -> std::optional<std::string> {
         if (value.empty()) return "program needs a version";
         r.program = value;
         return std::nullopt;
     },
     [](const Replay& r) { return std::vector<std::string>{printable(r.program)}; }},
    {"round", Presence::once,
     [](Replay& r, const std::string& value) -> std::optional<std::string> {
         // round_count bounds the number even for a pack file; replay_rounds later checks that the
         // pack really has that round.
         if (!read_whole_number(value, r.round)) return "round '" + value + "' is not a number";
         if (r.round < 1 || r.round > round_count) {
             return "unknown round " + value + " (rounds are 1.." + std::to_string(round_count) + ")";
         }
         return std::nullopt;
     },
     [](const Replay& r) { return std::vector<std::string>{std::to_string(r.round)}; }},
    {"pack", Presence::once,
     [](Replay& r, const std::string& value) -> std::optional<std::string> {
         // Any non-empty value is taken; comparing it with built_in_pack_word decides whether it
         // means the built-in rounds or a file.
         if (value.empty()) return "pack needs 'builtin' or the path of a pack file";
         r.pack = value;
         return std::nullopt;
     },
     [](const Replay& r) { return std::vector<std::string>{printable(r.pack)}; }},
    // A pack file is known by its fingerprint; the built-in rounds need none.
    {"pack_fingerprint", Presence::with_pack_file,
     [](Replay& r, const std::string& value) { return hex_problem("pack_fingerprint", value, r.pack_fingerprint); },
     [](const Replay& r) {
         return r.pack != built_in_pack_word ? std::vector<std::string>{hex(r.pack_fingerprint)}
                                             : std::vector<std::string>{};
     }},
    {"seed", Presence::once,
     [](Replay& r, const std::string& value) -> std::optional<std::string> {
         if (!read_whole_number(value, r.seed)) return "seed '" + value + "' is not a whole number";
         return std::nullopt;
     },
     [](const Replay& r) { return std::vector<std::string>{std::to_string(r.seed)}; }},
    {"date", Presence::once,
     [](Replay& r, const std::string& value) -> std::optional<std::string> {
         // Date and title are taken as written, even when empty; only read_header's length and
         // control-character checks bound them.
         r.date = value;
         return std::nullopt;
     },
     [](const Replay& r) { return std::vector<std::string>{printable(r.date)}; }},
    {"title", Presence::once,
     [](Replay& r, const std::string& value) -> std::optional<std::string> {
         r.title = value;
         return std::nullopt;
     },
     [](const Replay& r) { return std::vector<std::string>{printable(r.title)}; }},
    {"start", Presence::any,
     [](Replay& r, const std::string& value) {
         // A start line is kept only when it passes field_line_problem, so a run never applies a
         // start line the game could not have set.
         std::optional<std::string> problem = field_line_problem(value);
         if (!problem) r.start.push_back(value);
         return problem;
     },
     [](const Replay& r) { return r.start; }},
    {"frames", Presence::once,
     [](Replay& r, const std::string& value) -> std::optional<std::string> {
         // The count runs from 1 to most_replay_frames, that is 1,296,000. Every body frame is
         // checked against it, so check_header_complete requires this line before "inputs".
         if (!read_whole_number(value, r.frames) || r.frames < 1)
             return "frames '" + value + "' is not a count of frames";
         if (r.frames > most_replay_frames) {
             return "frames " + value + " is more than a round is played (at most " +
                    std::to_string(most_replay_frames) + ")";
         }
         return std::nullopt;
     },
     [](const Replay& r) { return std::vector<std::string>{std::to_string(r.frames)}; }},
    {"result", Presence::once,
     [](Replay& r, const std::string& value) -> std::optional<std::string> {
         const std::optional<RoundResult> result = round_result_from_word(value);
         if (!result) return "unknown result '" + value + "' (wygrana, przegrana or przerwana)";
         r.result = *result;
         return std::nullopt;
     },
     [](const Replay& r) { return std::vector<std::string>{round_result_word(r.result)}; }},
    {"fingerprint", Presence::once,
     [](Replay& r, const std::string& value) { return hex_problem("fingerprint", value, r.fingerprint); },
     [](const Replay& r) { return std::vector<std::string>{hex(r.fingerprint)}; }},
};

// Linear search over the table; nullptr means the key is unknown.
const HeaderKey* header_key(const std::string& key) {
    for (const HeaderKey& entry : header_keys) {
        if (key == entry.key) return &entry;
    }
    return nullptr;
}

// Writes every entry of `frame` from the three lists, advancing each shared index past them so
// each entry is written once. Inputs come first, then each menu with its changed lines, then the
// check.
void write_frame(std::string& out, const Replay& r, long long frame, std::size_t& input, std::size_t& menu,
                 std::size_t& check) {
    for (; input < r.inputs.size() && r.inputs[input].frame == frame; ++input) {
        const ScriptInput& line = r.inputs[input];
        // An input without an event is taken to carry a pointer position, written in the form
        // read_pointer reads back.
        if (line.event) {
            out += script_line(line);
        } else {
            out += std::to_string(frame) + " pointer " + std::to_string(line.mouse->x) + " " +
                   std::to_string(line.mouse->y);
        }
        out += '\n';
    }
    // A menu line comes before its changes, since the reader accepts a "changed" line only after a
    // menu of its frame.
    for (; menu < r.menus.size() && r.menus[menu].frame == frame; ++menu) {
        out += std::to_string(frame) + " menu\n";
        for (const std::string& change : r.menus[menu].changes) {
            out += std::to_string(frame) + " changed " + change + "\n";
        }
    }
    for (; check < r.checkpoints.size() && r.checkpoints[check].frame == frame; ++check) {
        out += std::to_string(frame) + " check " + hex(r.checkpoints[check].fingerprint) + "\n";
    }
}

// Reads the file line by line; every problem names the line it was found on.
class ReplayReader {
public:
    // The name is held by reference and appears in every message, so it must outlive the reader.
    explicit ReplayReader(const std::string& name) : name_(name) {}

    Replay read(std::istream& in) {
        std::string text;
        while (std::getline(in, text)) {
            ++number_;
            // The mark is removed from the first line only, before any other check, so a file
            // saved with it still starts with the format word.
            if (number_ == 1 && text.compare(0, byte_order_mark.size(), byte_order_mark) == 0) {
                text.erase(0, byte_order_mark.size());
            }
            // Strips the CR of a CR LF line end.
            if (!text.empty() && text.back() == '\r') text.pop_back();
            // A carriage return alone ends no line here: the whole file would read as its first line.
            if (!format_seen_ && text.find('\r') != std::string::npos) {
                fail("its lines end in a carriage return alone (CR); a replay's lines end in a line feed "
                     "(LF or CR LF)");
            }
            std::istringstream words(text);
            std::string first;
            // Blank lines and lines whose first word starts with '#' are skipped in every phase,
            // even before the format line and after "end".
            if (!(words >> first) || first[0] == '#') continue;
            if (ended_) fail("a line after 'end'");
            // The phase decides how the line is read: the format line first, then header lines
            // until "inputs", then body lines until "end".
            if (!format_seen_) {
                read_format(first, words);
            } else if (!inputs_) {
                read_header(first, text);
            } else {
                read_body(first, words, text);
            }
        }
        // bad() marks a failed read, not the end of the text. An input holding only blank or '#'
        // lines never sets format_seen_ and counts as empty.
        if (in.bad()) throw ReplayError(name_ + ": cannot be read");
        if (!format_seen_) throw ReplayError(name_ + ": not a replay (it is empty)");
        if (!ended_) throw ReplayError(name_ + ": cut short: no 'end' line after line " + std::to_string(number_));
        return replay_;
    }

private:
    // Every problem carries the file's name and the current line's number, as in "a.txt:7: unknown
    // header line 'x'".
    [[noreturn]] void fail(const std::string& problem) const {
        throw ReplayError(name_ + ":" + std::to_string(number_) + ": " + problem);
    }

    void read_format(const std::string& first, std::istringstream& words) {
        std::string version;
        int format = 0;
        // Anything but the format word followed by a number is rejected as not a replay; a replay
        // of another format number gets its own message below.
        if (first != format_word || !(words >> version) || !read_whole_number(version, format)) {
            fail(std::string("not a replay: it must start with '") + format_word + " " + std::to_string(replay_format) +
                 "'");
        }
        if (format != replay_format) {
            fail("replay format " + version + ", this game reads format " + std::to_string(replay_format));
        }
        format_seen_ = true;
    }

    // "key value": the value is the rest of the line after one space, spaces kept (the title has runs of them).
    void read_header(const std::string& key, const std::string& text) {
        // "inputs" ends the header; completeness is checked here, before any body line is read.
        if (key == "inputs") {
            check_header_complete();
            inputs_ = true;
            return;
        }
        const std::string value = rest_after(text, key);
        // The length and control-character checks come before the key is looked up, and hold for
        // every key, date and title included.
        if (value.size() > longest_header_value) {
            fail("the '" + key + "' line is longer than " + std::to_string(longest_header_value) + " bytes");
        }
        // The game writes printable header values only; a stray carriage return or tab would not
        // survive being written back.
        if (std::any_of(value.begin(), value.end(), is_control)) {
            fail("the '" + key + "' line holds a control character");
        }
        const HeaderKey* entry = header_key(key);
        if (entry == nullptr) fail("unknown header line '" + key + "'");
        // seen_ records the line of each key's first appearance; start lines, whose presence is
        // any, may repeat and are not entered.
        if (entry->presence != Presence::any && !seen_.emplace(key, number_).second) {
            fail("a second '" + key + "' line");
        }
        if (const std::optional<std::string> problem = entry->read(replay_, value)) fail(*problem);
    }

    // A header without a "seed" line fails here with "'inputs' before a 'seed' line". The "pack"
    // line is a once key and is checked in the first loop, so the second loop already knows which
    // pack case applies.
    void check_header_complete() {
        for (const HeaderKey& entry : header_keys) {
            if (entry.presence == Presence::once && seen_.count(entry.key) == 0) {
                fail(std::string("'inputs' before a '") + entry.key + "' line");
            }
        }
        const bool pack_file = replay_.pack != built_in_pack_word;
        for (const HeaderKey& entry : header_keys) {
            // pack_fingerprint must stand exactly when the pack is a file: missing for a file, or
            // present for "builtin", fails.
            if (entry.presence == Presence::with_pack_file && pack_file != (seen_.count(entry.key) == 1)) {
                fail(pack_file ? std::string("'inputs' before a '") + entry.key + "' line"
                               : std::string("a '") + entry.key + "' line for the built-in rounds");
            }
        }
    }

    void set_field_checked(const std::string& line) {
        // Changed lines of a menu are held to the same rule as start lines.
        if (const std::optional<std::string> problem = field_line_problem(line)) fail(*problem);
    }

    void read_body(const std::string& first, std::istringstream& words, const std::string& text) {
        if (first == "end") {
            // Menus are checked against Escapes only at "end", once every input is known.
            check_menus_follow_escapes();
            ended_ = true;
            return;
        }
        long long frame = 0;
        if (!read_whole_number(first, frame) || frame < 0) fail("frame '" + first + "' is not a number");
        // Frames may repeat but never go back, so each list stays in frame order, which
        // replay_text's merge and ReplayRun's in-order matching rely on.
        if (frame < last_frame_) {
            fail("frame " + first + " comes after frame " + std::to_string(last_frame_));
        }
        // replay_.frames is known by now because "inputs" required the frames line; body frames
        // run from 0 to frames - 1.
        if (frame >= replay_.frames) {
            fail("frame " + first + " is past the " + std::to_string(replay_.frames) + " frames recorded");
        }
        last_frame_ = frame;
        std::string kind;
        words >> kind;
        if (kind == "pointer") {
            read_pointer(frame, words);
        } else if (kind == "menu") {
            expect_end(words);
            replay_.menus.push_back({frame, {}});
        } else if (kind == "changed") {
            // As frames never go back, the last menu read is the only one a changed line can
            // belong to.
            if (replay_.menus.empty() || replay_.menus.back().frame != frame) {
                fail("'changed' without a 'menu' line of frame " + first + " before it");
            }
            const std::string change = rest_after(text, kind);
            set_field_checked(change);
            replay_.menus.back().changes.push_back(change);
        } else if (kind == "check") {
            read_check(frame, words);
        } else {
            // Any other kind is handed whole to parse_script_line, with this place as the prefix
            // of its messages; a ScriptError comes back as a ReplayError.
            const std::string place = name_ + ":" + std::to_string(number_) + ": ";
            try {
                replay_.inputs.push_back(*parse_script_line(text, place));
            } catch (const ScriptError& error) {
                throw ReplayError(error.what());
            }
        }
    }

    void expect_end(std::istringstream& words) {
        std::string extra;
        if (words >> extra) fail("unexpected '" + extra + "'");
    }

    void read_pointer(long long frame, std::istringstream& words) {
        std::string x, y;
        MousePosition mouse;
        if (!(words >> x >> y) || !read_whole_number(x, mouse.x) || !read_whole_number(y, mouse.y)) {
            fail("pointer needs two integers x y");
        }
        expect_end(words);
        // A pointer line gives an input with a position and no event, the form write_frame writes
        // back as a pointer line.
        ScriptInput input;
        input.frame = frame;
        input.mouse = mouse;
        replay_.inputs.push_back(input);
    }

    void read_check(long long frame, std::istringstream& words) {
        std::string word;
        Checkpoint check{frame, 0};
        if (!(words >> word) || word.size() != 16 || !read_whole_number(word, check.fingerprint, 16)) {
            fail("check needs a fingerprint of 16 hexadecimal digits");
        }
        expect_end(words);
        // One check per frame, matching ReplayRun::end_frame, which compares at most one
        // checkpoint each frame; since frames never go back, comparing with the last check is
        // enough.
        if (!replay_.checkpoints.empty() && replay_.checkpoints.back().frame == frame) {
            fail("a second check of frame " + std::to_string(frame));
        }
        replay_.checkpoints.push_back(check);
    }

    // Only an Escape opens the main menu: each menu line needs an Escape of its frame.
    void check_menus_follow_escapes() const {
        // Frame 30 with one Escape press and two menu lines takes the count to -1 at the second
        // menu and fails. The message carries the "end" line's number, the line being read.
        std::map<long long, int> escapes;
        for (const ScriptInput& input : replay_.inputs) {
            if (input.event && input.event->type == EventType::KeyPressed && input.event->key == Key::Escape) {
                ++escapes[input.frame];
            }
        }
        for (const MenuOutcome& menu : replay_.menus) {
            if (--escapes[menu.frame] < 0) {
                fail("more menu lines in frame " + std::to_string(menu.frame) + " than Escape keys");
            }
        }
    }

    const std::string& name_;
    Replay replay_;
    int number_ = 0;
    bool format_seen_ = false;
    bool inputs_ = false;
    bool ended_ = false;
    // Starts at 0, so the first body line may be of any frame from 0 up.
    long long last_frame_ = 0;
    // Maps a key to the line it stood on; only keys of once and with_pack_file presence are
    // entered.
    std::map<std::string, int> seen_;
};

}  // namespace

// Every message passes through printable_text, including those that quote a replay's own words.
ReplayError::ReplayError(const std::string& message) : std::runtime_error(printable_text(message)) {}

// replay_folder also uses this line to tell the game's own replays from other files.
std::string replay_first_line() { return std::string(format_word) + " " + std::to_string(replay_format); }

std::string replay_text(const Replay& r) {
    std::string out = replay_first_line() + "\n";
    for (const HeaderKey& entry : header_keys) {
        for (const std::string& value : entry.write(r)) out += std::string(entry.key) + " " + value + "\n";
    }
    out += "inputs\n";
    std::size_t input = 0, menu = 0, check = 0;
    // Each pass writes the earliest frame still pending among inputs, menus and checks, with the
    // lists taken in frame order as ReplayReader keeps them. Inputs at frames 0 and 5 and a check
    // at 0 write frame 0's input and check first, then frame 5.
    while (input < r.inputs.size() || menu < r.menus.size() || check < r.checkpoints.size()) {
        long long frame = r.frames;
        if (input < r.inputs.size()) frame = std::min(frame, r.inputs[input].frame);
        if (menu < r.menus.size()) frame = std::min(frame, r.menus[menu].frame);
        if (check < r.checkpoints.size()) frame = std::min(frame, r.checkpoints[check].frame);
        write_frame(out, r, frame, input, menu, check);
    }
    out += "end\n";
    return out;
}

Replay parse_replay(std::istream& in, const std::string& name) { return ReplayReader(name).read(in); }

// read_whole_file is given replay_file, whose limit is largest_replay_bytes; a missing file and
// any other problem get different messages.
Replay read_replay(const std::string& path) {
    const FileText file = read_whole_file(path, replay_file);
    if (file.missing) throw ReplayError("cannot read replay '" + path + "': " + file.problem);
    if (!file.problem.empty()) throw ReplayError(path + ": " + file.problem);
    TextStream text(file.text);
    return parse_replay(text, path);
}

}  // namespace bublarium
