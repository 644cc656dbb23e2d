#include "history/replay_text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "ground/state.hpp"
#include "history/field_bounds.hpp"
#include "history/state_changes.hpp"

namespace bublarium {
namespace {

const char* const format_word = "bublarium-replay";

std::string hex(std::uint64_t value) {
    char text[17];
    const auto end = std::to_chars(text, text + 16, value, 16).ptr;
    return std::string(static_cast<std::size_t>(16 - (end - text)), '0') + std::string(text, end);
}

// What follows `word` in `text` after one separator, spaces kept; empty when nothing does.
std::string rest_after(const std::string& text, const std::string& word) {
    const std::size_t start = text.find(word) + word.size() + 1;
    return start < text.size() ? text.substr(start) : "";
}

bool is_control(char c) { return std::iscntrl(static_cast<unsigned char>(c)) != 0; }

// A header value as written: a control character (a newline in a pack's path, say) would end the line
// or not read back, so it is written as '?'.
std::string printable(std::string value) {
    std::replace_if(value.begin(), value.end(), is_control, '?');
    return value;
}

template <typename Number>
bool parse_number(const std::string& text, Number& value, int base = 10) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    return error == std::errc() && stop == end && !text.empty();
}

void write_frame(std::string& out, const Replay& r, long long frame, std::size_t& input, std::size_t& menu,
                 std::size_t& check) {
    for (; input < r.inputs.size() && r.inputs[input].frame == frame; ++input) {
        const ScriptInput& line = r.inputs[input];
        if (line.event) {
            out += script_line(line);
        } else {
            out += std::to_string(frame) + " pointer " + std::to_string(line.mouse->x) + " " +
                   std::to_string(line.mouse->y);
        }
        out += '\n';
    }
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
    explicit ReplayReader(const std::string& name) : name_(name) {}

    Replay read(std::istream& in) {
        std::string text;
        while (std::getline(in, text)) {
            ++number_;
            if (!text.empty() && text.back() == '\r') text.pop_back();
            std::istringstream words(text);
            std::string first;
            if (!(words >> first) || first[0] == '#') continue;
            if (ended_) fail("a line after 'end'");
            if (!format_seen_) {
                read_format(first, words);
            } else if (!inputs_) {
                read_header(first, text);
            } else {
                read_body(first, words, text);
            }
        }
        if (in.bad()) throw ReplayError(name_ + ": cannot be read");
        if (!format_seen_) throw ReplayError(name_ + ": not a replay (it is empty)");
        if (!ended_) throw ReplayError(name_ + ": cut short: no 'end' line after line " + std::to_string(number_));
        return replay_;
    }

private:
    [[noreturn]] void fail(const std::string& problem) const {
        throw ReplayError(name_ + ":" + std::to_string(number_) + ": " + problem);
    }

    void read_format(const std::string& first, std::istringstream& words) {
        std::string version;
        int format = 0;
        if (first != format_word || !(words >> version) || !parse_number(version, format)) {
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
        if (key == "inputs") {
            check_header_complete();
            inputs_ = true;
            return;
        }
        const std::string value = rest_after(text, key);
        // The game writes printable header values only; a stray carriage return or tab would not
        // survive being written back.
        if (std::any_of(value.begin(), value.end(), is_control)) {
            fail("the '" + key + "' line holds a control character");
        }
        if (key == "start") {
            set_field_checked(value);
            replay_.start.push_back(value);
            return;
        }
        if (!seen_.emplace(key, number_).second) fail("a second '" + key + "' line");
        if (key == "program") {
            if (value.empty()) fail("program needs a version");
            replay_.program = value;
        } else if (key == "round") {
            if (!parse_number(value, replay_.round)) fail("round '" + value + "' is not a number");
            if (replay_.round < 1 || replay_.round > round_count) {
                fail("unknown round " + value + " (rounds are 1.." + std::to_string(round_count) + ")");
            }
        } else if (key == "pack") {
            if (value.empty()) fail("pack needs 'builtin' or the path of a pack file");
            replay_.pack = value;
        } else if (key == "pack_fingerprint") {
            if (value.size() != 16 || !parse_number(value, replay_.pack_fingerprint, 16)) {
                fail("pack_fingerprint '" + value + "' is not 16 hexadecimal digits");
            }
        } else if (key == "seed") {
            if (!parse_number(value, replay_.seed)) fail("seed '" + value + "' is not a whole number");
        } else if (key == "date") {
            replay_.date = value;
        } else if (key == "title") {
            replay_.title = value;
        } else if (key == "frames") {
            if (!parse_number(value, replay_.frames) || replay_.frames < 1) {
                fail("frames '" + value + "' is not a count of frames");
            }
            if (replay_.frames > most_replay_frames) {
                fail("frames " + value + " is more than a round is played (at most " +
                     std::to_string(most_replay_frames) + ")");
            }
        } else if (key == "result") {
            const std::optional<RoundResult> result = round_result_from_word(value);
            if (!result) fail("unknown result '" + value + "' (wygrana, przegrana or przerwana)");
            replay_.result = *result;
        } else if (key == "fingerprint") {
            if (value.size() != 16 || !parse_number(value, replay_.fingerprint, 16)) {
                fail("fingerprint '" + value + "' is not 16 hexadecimal digits");
            }
        } else {
            fail("unknown header line '" + key + "'");
        }
    }

    void check_header_complete() {
        for (const char* key :
             {"program", "round", "pack", "seed", "date", "title", "frames", "result", "fingerprint"}) {
            if (seen_.count(key) == 0) fail(std::string("'inputs' before a '") + key + "' line");
        }
        // A pack file is known by its fingerprint; the built-in rounds need none.
        const bool pack_file = replay_.pack != built_in_pack_word;
        if (pack_file != (seen_.count("pack_fingerprint") == 1)) {
            fail(pack_file ? "'inputs' before a 'pack_fingerprint' line"
                           : "a 'pack_fingerprint' line for the built-in rounds");
        }
    }

    // A line must name a field and hold values the game itself gives that field: the replay plays on
    // the rules, which index and loop by these fields.
    void set_field_checked(const std::string& line) {
        State scratch;
        try {
            set_field(scratch, line);
        } catch (const FieldError& error) {
            fail(error.what());
        }
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (const std::optional<std::string> problem = field_out_of_bounds(scratch, name)) fail(*problem);
    }

    void read_body(const std::string& first, std::istringstream& words, const std::string& text) {
        if (first == "end") {
            check_menus_follow_escapes();
            ended_ = true;
            return;
        }
        long long frame = 0;
        if (!parse_number(first, frame) || frame < 0) fail("frame '" + first + "' is not a number");
        if (frame < last_frame_) {
            fail("frame " + first + " comes after frame " + std::to_string(last_frame_));
        }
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
            if (replay_.menus.empty() || replay_.menus.back().frame != frame) {
                fail("'changed' without a 'menu' line of frame " + first + " before it");
            }
            const std::string change = rest_after(text, kind);
            set_field_checked(change);
            replay_.menus.back().changes.push_back(change);
        } else if (kind == "check") {
            read_check(frame, words);
        } else {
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
        if (!(words >> x >> y) || !parse_number(x, mouse.x) || !parse_number(y, mouse.y)) {
            fail("pointer needs two integers x y");
        }
        expect_end(words);
        ScriptInput input;
        input.frame = frame;
        input.mouse = mouse;
        replay_.inputs.push_back(input);
    }

    void read_check(long long frame, std::istringstream& words) {
        std::string word;
        Checkpoint check{frame, 0};
        if (!(words >> word) || word.size() != 16 || !parse_number(word, check.fingerprint, 16)) {
            fail("check needs a fingerprint of 16 hexadecimal digits");
        }
        expect_end(words);
        if (!replay_.checkpoints.empty() && replay_.checkpoints.back().frame == frame) {
            fail("a second check of frame " + std::to_string(frame));
        }
        replay_.checkpoints.push_back(check);
    }

    // Only an Escape opens the main menu: each menu line needs an Escape of its frame.
    void check_menus_follow_escapes() const {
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
    long long last_frame_ = 0;
    std::map<std::string, int> seen_;
};

}  // namespace

std::string replay_first_line() { return std::string(format_word) + " " + std::to_string(replay_format); }

std::string replay_text(const Replay& r) {
    std::string out = replay_first_line() + "\n";
    out += "program " + printable(r.program) + "\n";
    out += "round " + std::to_string(r.round) + "\n";
    out += "pack " + printable(r.pack) + "\n";
    if (r.pack != built_in_pack_word) out += "pack_fingerprint " + hex(r.pack_fingerprint) + "\n";
    out += "seed " + std::to_string(r.seed) + "\n";
    out += "date " + printable(r.date) + "\n";
    out += "title " + printable(r.title) + "\n";
    for (const std::string& line : r.start) out += "start " + line + "\n";
    out += "frames " + std::to_string(r.frames) + "\n";
    out += std::string("result ") + round_result_word(r.result) + "\n";
    out += "fingerprint " + hex(r.fingerprint) + "\n";
    out += "inputs\n";
    std::size_t input = 0, menu = 0, check = 0;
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

Replay read_replay(const std::string& path) {
    // Checked before reading, so that a huge file costs neither the time nor the memory.
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(path, unknown);
    if (!unknown && size > static_cast<std::uintmax_t>(largest_replay_bytes)) {
        throw ReplayError(path + ": " + std::to_string(size) + " bytes, more than a replay holds (at most " +
                          std::to_string(largest_replay_bytes) + ")");
    }
    std::ifstream file(path);
    if (!file) throw ReplayError("cannot read replay '" + path + "'");
    return parse_replay(file, path);
}

}  // namespace bublarium
