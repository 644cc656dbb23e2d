// The folder "replays" beside the progress file: one file per round played, the last 50 kept and every
// one that set a record.
#pragma once

#include <cstddef>
#include <string>

#include "history/replay.hpp"

namespace bublarium {

extern const char* const replay_folder_name;
constexpr std::size_t replays_kept = 50;

// "2026-12-17_10-31-05_runda03_wygrana.txt" from the start date, the round and the result; "_rekord" before
// ".txt" for a replay that set a record.
std::string replay_file_name(const Replay& replay, bool record);

// Says in one line when `folder` is a link: replays are saved through it, but none is removed.
void tell_if_linked(const std::string& folder);

// Saves the replay atomically in `folder` (made when missing) under a name of its own, then removes the
// oldest replays beyond the last 50 that set no record (none when `folder` is a link). Returns the file's
// path, or "" when it could not be saved (said in one line on standard error).
std::string save_replay(const std::string& folder, const Replay& replay, bool record);

}  // namespace bublarium
