// `bublarium --replay FILE`: a recorded round shown again in the game window from the file's input alone.
#pragma once

#include <optional>

#include "history/replay.hpp"

namespace bublarium {

struct State;
class GameWindow;

// The replay that the command line names with "--replay FILE"; nothing without the option. A command
// line or a file that cannot be read is said in one line on standard error and ends the program with
// status 2.
std::optional<Replay> replay_option(int argc, char** argv);

// Plays the replay in the game window at sixty frames a second: Space pauses, Right switches between
// four times and normal speed, Escape or the close button ends. The title says that it is a replay. At
// the end the last frame stays and standard error says whether the game ended as recorded.
void play_replay(const Replay& replay, State& s, GameWindow& window);

}  // namespace bublarium
