/*
 * Reads and writes scripts, one input a line: a frame number, then mouse, press, key or close with
 * their words. parse_script numbers the lines for the error messages and requires frames never to
 * decrease. ScriptFeed then walks the parsed inputs with a cursor that only moves forward, and
 * keeps the mouse position between frames.
 */
#include "game/input_script.hpp"

#include <array>
#include <sstream>
#include <utility>

#include "files/bounded_read.hpp"
#include "files/printable_text.hpp"
#include "files/text_stream.hpp"
#include "ground/number_text.hpp"

namespace bublarium {
namespace {

// This bound is handed to read_whole_file, so a longer file is refused before any line is parsed.
constexpr FileKind script_file{"a script", largest_script_bytes};

struct KeyName {
    Key key;
    const char* name;
};

// Any other name is an "other key"; one is written back under the name "Other".
constexpr std::array<KeyName, 6> key_names{{
    {Key::Escape, "Escape"},
    {Key::P, "P"},
    {Key::Enter, "Enter"},
    {Key::Space, "Space"},
    {Key::D, "D"},
    {Key::Other, "Other"},
}};

// An unknown name becomes Key::Other rather than an error, so it is written back as "Other".
Key key_named(const std::string& name) {
    for (const KeyName& entry : key_names) {
        if (name == entry.name) return entry.key;
    }
    return Key::Other;
}

const char* key_name(Key key) {
    for (const KeyName& entry : key_names) {
        if (key == entry.key) return entry.name;
    }
    return "Other";
}

// Reads the words of one script line and reports its problems with the line's place.
class LineReader {
public:
    LineReader(const std::string& line, const std::string& place) : words_(line), place_(place) {}

    // Words are split on whitespace by the stream's extraction.
    bool next(std::string& word) { return static_cast<bool>(words_ >> word); }

    [[noreturn]] void fail(const std::string& problem) const { throw ScriptError(place_ + problem); }

    void expect_end() {
        std::string extra;
        if (next(extra)) fail("unexpected '" + extra + "' after the input");
    }

private:
    std::istringstream words_;
    // Held by reference, so the place string must outlive the reader. In parse_script it is a
    // local that lives for the whole line.
    const std::string& place_;
};

ScriptInput parse_input(LineReader& line, const std::string& first) {
    ScriptInput input;
    if (!read_whole_number(first, input.frame)) line.fail("frame '" + first + "' is not a number");
    // Frame 0 is allowed; only values below it are rejected.
    if (input.frame < 0) line.fail("frame " + first + " is negative");

    std::string kind;
    if (!line.next(kind)) line.fail("no input after the frame");
    Event event;
    if (kind == "mouse") {
        std::string x, y;
        MousePosition mouse;
        // The short-circuit order makes sure both words exist before either is converted.
        if (!line.next(x) || !line.next(y) || !read_whole_number(x, mouse.x) || !read_whole_number(y, mouse.y)) {
            line.fail("mouse needs two integers x y");
        }
        // A mouse line sets the position and also queues a MouseMoved event.
        input.mouse = mouse;
        event.type = EventType::MouseMoved;
    } else if (kind == "press") {
        std::string button = "left";
        // With no word after press, the button stays "left". The name is only checked, never
        // stored, so all three buttons give the same event.
        line.next(button);
        if (button != "left" && button != "right" && button != "middle") {
            line.fail("unknown button '" + button + "' (left, right or middle)");
        }
        event.type = EventType::MouseButtonPressed;
    } else if (kind == "key") {
        std::string name;
        if (!line.next(name)) line.fail("key needs a name");
        event.type = EventType::KeyPressed;
        event.key = key_named(name);
    } else if (kind == "close") {
        event.type = EventType::Closed;
    } else {
        // fail never returns, so every accepted line has an event set.
        line.fail("unknown input '" + kind + "' (mouse, press, key or close)");
    }
    input.event = event;
    // Any word left over fails the line, so a trailing "# note" is an error; a comment must fill
    // the whole line.
    line.expect_end();
    return input;
}

}  // namespace

ScriptError::ScriptError(const std::string& message) : std::runtime_error(printable_text(message)) {}

std::optional<ScriptInput> parse_script_line(const std::string& text, const std::string& place) {
    LineReader line(text, place);
    std::string first;
    // first[0] is always valid here, because a word read by the stream is never empty.
    if (!line.next(first) || first[0] == '#') return std::nullopt;
    return parse_input(line, first);
}

std::string script_line(const ScriptInput& input) {
    std::string line = std::to_string(input.frame);
    // The event is dereferenced unchecked. A MouseMoved input also needs its mouse set.
    switch (input.event->type) {
        case EventType::MouseMoved:
            return line + " mouse " + std::to_string(input.mouse->x) + " " + std::to_string(input.mouse->y);
        case EventType::MouseButtonPressed: return line + " press";
        case EventType::KeyPressed: return line + " key " + key_name(input.event->key);
        case EventType::Closed: return line + " close";
        case EventType::Other: break;
    }
    // Reached for EventType::Other, which no parsed line produces.
    throw std::logic_error("an event that no script line holds");
}

std::vector<ScriptInput> parse_script(std::istream& in, const std::string& name) {
    std::vector<ScriptInput> script;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        const std::string place = name + ":" + std::to_string(number) + ": ";
        const std::optional<ScriptInput> input = parse_script_line(text, place);
        if (!input) continue;
        // Equal frames are allowed, and their inputs keep file order.
        if (!script.empty() && input->frame < script.back().frame) {
            throw ScriptError(place + "frame " + std::to_string(input->frame) + " comes after frame " +
                              std::to_string(script.back().frame));
        }
        script.push_back(*input);
    }
    return script;
}

std::vector<ScriptInput> read_script(const std::string& path) {
    const FileText file = read_whole_file(path, script_file);
    // A missing file and a file read with a problem get different messages.
    if (file.missing) throw ScriptError("cannot read script '" + path + "': " + file.problem);
    if (!file.problem.empty()) throw ScriptError(path + ": " + file.problem);
    TextStream text(file.text);
    return parse_script(text, path);
}

ScriptFeed::ScriptFeed(std::vector<ScriptInput> script) : script_(std::move(script)) {}

FrameInput ScriptFeed::take_input(long long frame) {
    FrameInput input;
    // Every input up to and including `frame` is consumed. Inputs of frames the caller skipped
    // arrive with the next call, and a call for an earlier frame gets no events. For example, with
    // inputs at frames 3 and 5, take_input(4) delivers frame 3's and take_input(5) delivers frame
    // 5's.
    for (; next_input_ < script_.size() && script_[next_input_].frame <= frame; ++next_input_) {
        const ScriptInput& line = script_[next_input_];
        // The position persists, so a frame with no mouse line reports the last one.
        if (line.mouse) mouse_ = *line.mouse;
        if (line.event) input.events.push_back(*line.event);
    }
    input.mouse = mouse_;
    return input;
}

}  // namespace bublarium
