/*
 * Turns a simulator input script into ScriptInputs. Each line is a frame number and then `mouse x
 * y`, `press [button]`, `key NAME` or `close`; lines with no words, and lines whose first word
 * starts with '#', are skipped. parse_script reads line by line, LineReader splits a line into
 * words and throws ScriptError prefixed with "name:line: ", and parse_line builds one input.
 * Frames must not decrease from line to line. read_script opens the file and checks the stream
 * both before and after parsing.
 */
#include "tools/sim/script.hpp"

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

namespace bublarium::sim {
namespace {

// True only when the whole text is one number: from_chars stops at the first character it cannot
// take, so for "12x" stop points at 'x' and the result is false; "" fails too, and so does "+5",
// since from_chars takes no leading '+'.
template <typename Number>
bool parse_number(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

// Any other name becomes Key::Other rather than an error, so `key` accepts every word.
Key key_named(const std::string& name) {
    if (name == "Escape") return Key::Escape;
    if (name == "P") return Key::P;
    if (name == "Enter") return Key::Enter;
    if (name == "Space") return Key::Space;
    if (name == "D") return Key::D;
    return Key::Other;
}

// Reads the words of one script line and reports its problems with the line's place.
class LineReader {
public:
    LineReader(const std::string& line, std::string place) : words_(line), place_(std::move(place)) {}

    // False once the line has no words left.
    bool next(std::string& word) { return static_cast<bool>(words_ >> word); }

    // The message is the place followed by the problem, for example "run.txt:4: frame 'x' is not a
    // number".
    [[noreturn]] void fail(const std::string& problem) const { throw ScriptError(place_ + problem); }

    void expect_end() {
        std::string extra;
        if (next(extra)) fail("unexpected '" + extra + "' after the input");
    }

private:
    std::istringstream words_;
    std::string place_;
};

ScriptInput parse_line(LineReader& line, const std::string& first) {
    ScriptInput input;
    if (!parse_number(first, input.frame)) line.fail("frame '" + first + "' is not a number");
    if (input.frame < 0) line.fail("frame " + first + " is negative");

    std::string kind;
    if (!line.next(kind)) line.fail("no input after the frame");
    if (kind == "mouse") {
        std::string x, y;
        if (!line.next(x) || !line.next(y) || !parse_number(x, input.mouse.x) || !parse_number(y, input.mouse.y)) {
            line.fail("mouse needs two integers x y");
        }
        input.event.type = EventType::MouseMoved;
    } else if (kind == "press") {
        // Without a following word the button stays "left".
        std::string button = "left";
        line.next(button);
        if (button != "left" && button != "right" && button != "middle") {
            line.fail("unknown button '" + button + "' (left, right or middle)");
        }
        input.event.type = EventType::MouseButtonPressed;
    } else if (kind == "key") {
        std::string name;
        if (!line.next(name)) line.fail("key needs a name");
        input.event.type = EventType::KeyPressed;
        input.event.key = key_named(name);
    } else if (kind == "close") {
        input.event.type = EventType::Closed;
    } else {
        line.fail("unknown input '" + kind + "' (mouse, press, key or close)");
    }
    // A complete input followed by more words is an error, not something to ignore.
    line.expect_end();
    return input;
}

}  // namespace

std::vector<ScriptInput> parse_script(std::istream& in, const std::string& name) {
    std::vector<ScriptInput> script;
    std::string text;
    // Skipped lines are counted too, so the number in a message is the file's own line.
    for (int number = 1; std::getline(in, text); ++number) {
        LineReader line(text, name + ":" + std::to_string(number) + ": ");
        std::string first;
        // next succeeded, so `first` holds at least one character.
        if (!line.next(first) || first[0] == '#') continue;
        const ScriptInput input = parse_line(line, first);
        // Equal frames are allowed and keep their file order, which makes them one frame's events
        // in sequence.
        if (!script.empty() && input.frame < script.back().frame) {
            line.fail("frame " + std::to_string(input.frame) + " comes after frame " +
                      std::to_string(script.back().frame));
        }
        script.push_back(input);
    }
    return script;
}

std::vector<ScriptInput> read_script(const std::string& path) {
    // Built once so that both ways of failing report the same message.
    const ScriptError unreadable("cannot read script '" + path + "'");
    std::ifstream file(path);
    if (!file) throw unreadable;
    std::vector<ScriptInput> script = parse_script(file, path);
    // A directory opens but fails on the first read.
    if (file.bad()) throw unreadable;
    return script;
}

}  // namespace bublarium::sim
