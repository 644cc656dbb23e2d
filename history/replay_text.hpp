// The replay file: a header of "key value" lines, then the inputs by frame in the simulator's script
// format, with the lines only a replay has (pointer, menu, changed, check), then "end".
#pragma once

#include <istream>
#include <stdexcept>
#include <string>

#include "history/replay.hpp"

namespace bublarium {

// A file that cannot be read as a replay; the message is one line naming the place, made printable, since
// it quotes the file.
class ReplayError : public std::runtime_error {
public:
    explicit ReplayError(const std::string& message);
};

std::string replay_text(const Replay& replay);
// The first line of every replay file the game writes, which tells its own files from others.
std::string replay_first_line();

// `name` starts the error messages ("name:line: problem").
Replay parse_replay(std::istream& in, const std::string& name);
Replay read_replay(const std::string& path);

}  // namespace bublarium
