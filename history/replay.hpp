// A round played in the window, kept so that it plays again exactly: where it started and every input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/input_script.hpp"
#include "game/round_result.hpp"

namespace bublarium {

// The pack line of a replay of the built-in rounds.
constexpr const char* built_in_pack_word = "builtin";

// The replay file's own format; another number cannot be read.
constexpr int replay_format = 1;
// A fingerprint of the state is kept after every frame whose number is a multiple of this (once a second),
// so that a replay that drifts can be told where.
constexpr long long checkpoint_every = 60;
// The most frames a replay may claim: six hours of one round at 60 frames a second, longer than anyone
// plays or leaves a round paused, and still a minute or so for the simulator to play.
constexpr long long most_replay_frames = 6LL * 60 * 60 * 60;
// The largest replay file read: six hours of a pointer moving in every frame write about 30 MB.
constexpr long long largest_replay_bytes = 64LL * 1024 * 1024;

struct Checkpoint {
    long long frame = 0;
    std::uint64_t fingerprint = 0;  // of the state after that frame
};

// The main menu opened with Escape in that frame and what it had changed when it closed ("name value..."
// lines). Shown again, the menu is skipped and its changes made.
struct MenuOutcome {
    long long frame = 0;
    std::vector<std::string> changes;
};

struct Replay {
    std::string program;  // the version of the game that recorded it
    int round = 1;
    std::string pack = built_in_pack_word;  // or the path of the pack file, made absolute when recorded
    std::uint64_t pack_fingerprint = 0;     // of a pack file as it was played
    unsigned int seed = 0;                  // the game's random sequence's seed at the round's start
    std::string date;                       // of the round's start, "2026-12-17 10:31:05" in local time
    std::string title;                      // of the game window as the round starts
    // How the state differs from a new game with the round chosen on the wheel ("name value..." lines):
    // what earlier rounds and the menus left behind.
    std::vector<std::string> start;
    std::vector<ScriptInput> inputs;  // by frame, the first frame of the round being frame 0
    std::vector<MenuOutcome> menus;
    std::vector<Checkpoint> checkpoints;
    long long frames = 0;           // frames recorded
    RoundResult result = RoundResult::unfinished;
    std::uint64_t fingerprint = 0;  // of the state after the final frame
};

}  // namespace bublarium
