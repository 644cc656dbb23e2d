// The player's input as text, one input a line by frame: the simulator's scripts and the body of a replay.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/frame_input.hpp"
#include "ground/geometry.hpp"

namespace bublarium {

struct ScriptInput {
    long long frame = 0;
    std::optional<MousePosition> mouse;  // where the mouse is from this frame on
    std::optional<Event> event;          // queued for this frame, in file order
};

// The largest script file read: a script holds what a replay's inputs do, within a replay's bound.
constexpr long long largest_script_bytes = 64LL * 1024 * 1024;

// A script that cannot be read or has a malformed line; the message is one line naming the place, made
// printable, since it quotes the file.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message);
};

// One line: nothing for a blank line or a comment. `place` starts the error messages ("name:line: ").
std::optional<ScriptInput> parse_script_line(const std::string& line, const std::string& place);
// The line of an input that queues an event: "12 mouse 40 200", "12 press", "12 key Escape", "12 close".
std::string script_line(const ScriptInput& input);

// Parses the lines of `in`; `name` prefixes the error messages ("name:line: problem").
std::vector<ScriptInput> parse_script(std::istream& in, const std::string& name);

std::vector<ScriptInput> read_script(const std::string& path);

// Hands a script's inputs out frame by frame. Before any input moves it the mouse is at the top of the
// window, over the cannon.
class ScriptFeed {
public:
    explicit ScriptFeed(std::vector<ScriptInput> script);

    // The input of `frame`: the mouse at its latest position, the frame's events in file order.
    FrameInput take_input(long long frame);

private:
    std::vector<ScriptInput> script_;
    std::size_t next_input_ = 0;
    MousePosition mouse_{cannon_x, 0};
};

}  // namespace bublarium
