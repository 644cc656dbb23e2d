// The rounds a replay was played with: the built-in ones, or the pack file its header names, which
// must still be the pack that was played.
#pragma once

#include "board/round_catalogue.hpp"
#include "history/replay.hpp"

namespace bublarium {

// Throws ReplayError when the pack file cannot be read, does not check, has changed since the
// recording, or lacks the replay's round; the message names the path as the replay wrote it and
// quotes nothing of the file.
RoundPack replay_rounds(const Replay& replay);

}  // namespace bublarium
