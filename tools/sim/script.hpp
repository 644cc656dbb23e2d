// The input script of the simulator: the player's mouse moves, clicks, keys and the window close, by frame.
#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/frame_input.hpp"

namespace bublarium::sim {

struct ScriptInput {
    long long frame = 0;
    Event event;
    MousePosition mouse;  // where a MouseMoved input puts the mouse
};

// A script that cannot be read or has a malformed line; the message is one line naming the place.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses the lines of `in`; `name` prefixes the error messages ("name:line: problem").
std::vector<ScriptInput> parse_script(std::istream& in, const std::string& name);

std::vector<ScriptInput> read_script(const std::string& path);

}  // namespace bublarium::sim
