// `bublarium --replay FILE`: a recorded round shown again in the game window from the file's input alone.
#pragma once

#include "history/replay.hpp"

namespace bublarium {

struct State;
class GameWindow;
class SoundPlayer;

// Plays the replay in the game window at sixty frames a second, with its sounds: Space pauses, Right
// switches between four times and normal speed, Escape or the close button ends; M and N switch the
// sounds as in play. The title says that it is a replay. At the end the last frame stays and standard
// error says whether the game ended as recorded.
void play_replay(const Replay& replay, State& s, GameWindow& window, SoundPlayer& sounds);

}  // namespace bublarium
