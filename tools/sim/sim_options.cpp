/*
 * Reads the simulator's command line into Options. Each option's reader parses and range-checks
 * its value while the line is read, so a bad number stops reading at once. check_together then
 * rejects combinations: an option that a replay holds itself given together with --replay, and a
 * script or replay that is the very file the trace would write. Its errors are printed here with
 * usage_status returned; nullopt means the run may go on.
 */
#include "tools/sim/sim_options.hpp"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <utility>

#include "ground/state.hpp"
#include "history/command_line.hpp"
#include "history/replay.hpp"

namespace bublarium::sim {
namespace {

const char* const about =
    "Runs the game's frame loop without a window: input from a script, the state after every frame\n"
    "traced as JSON Lines. With --replay it plays a kept round and says whether it ends as recorded\n"
    "(exit status 0) or the first checked frame after which it differs (3).";

// What a replay holds itself, so that none of them can be given with --replay.
const char* const replay_holds[] = {"--round", "--seed", "--frames", "--script", "--rounds"};

// The first option given that a replay holds itself; empty when none is.
std::string first_held_by_replay(const ProgramOptions& table) {
    // Walks the options in the order they were typed, so the message names the first held option
    // given.
    for (const std::string& name : table.given_in_order()) {
        for (const char* held : replay_holds) {
            if (name == held) return name;
        }
    }
    return {};
}

void check_together(const ProgramOptions& table, const Options& options) {
    const std::string held = first_held_by_replay(table);
    if (options.replay && !held.empty()) {
        throw UsageError(held + " cannot be given with --replay: the replay holds its round, seed, " +
                         "inputs and length");
    }
    // Checked before anything is opened: the trace would empty the script or the replay before it is read.
    std::error_code unknown;
    // The names are compared as text first, and then through equivalent, which also catches two
    // spellings of one file; the error_code overload returns false instead of throwing when the
    // trace does not exist yet.
    for (const auto& [option, input] : {std::pair{"--script", options.script}, std::pair{"--replay", options.replay}}) {
        if (input && options.trace &&
            (*input == *options.trace || std::filesystem::equivalent(*input, *options.trace, unknown))) {
            throw UsageError(std::string(option) + " and --trace name the same file '" + *options.trace + "'");
        }
    }
}

}  // namespace

std::optional<int> read_options(int argc, char** argv, Options& options) {
    // A fresh Options supplies the defaults the help shows, untouched by what the readers write
    // into `options`.
    const Options defaults;
    ProgramOptions table("bublarium-sim", about);
    CLI::App& rows = table.table();
    add_value(rows, "--round", "N",
              with_default("the round, 1 to " + std::to_string(round_count), std::to_string(defaults.round)),
              [&](const std::string& value) {
                  options.round = whole_number<int>("--round", value);
                  // Bounded by the built-in round count; read_pack later also checks the round
                  // against a loaded pack's size.
                  if (options.round < 1 || options.round > round_count) {
                      throw UsageError("--round " + value + " is outside 1.." + std::to_string(round_count));
                  }
              });
    add_value(rows, "--seed", "S", with_default("the seed of the random draws", std::to_string(defaults.seed)),
              [&](const std::string& value) { options.seed = whole_number<unsigned int>("--seed", value); });
    add_value(rows, "--frames", "F", with_default("run at most F frames", std::to_string(defaults.frames)),
              [&](const std::string& value) {
                  options.frames = whole_number<long long>("--frames", value);
                  // Zero is accepted: a run of no frames is not an error.
                  if (options.frames < 0) throw UsageError("--frames " + value + " is negative");
                  // No longer than the longest game a replay may hold.
                  if (options.frames > most_replay_frames) {
                      throw UsageError("--frames " + value + " is above " + std::to_string(most_replay_frames));
                  }
              });
    add_value(rows, "--script", "FILE", "the input script; without it no input arrives",
              [&](const std::string& value) { options.script = value; });
    add_value(rows, "--trace", "FILE", "write the state after every traced frame, one JSON object a line",
              [&](const std::string& value) { options.trace = value; });
    add_value(rows, "--every", "E",
              with_default("trace every E-th frame and the last one", std::to_string(defaults.every)),
              [&](const std::string& value) {
                  options.every = whole_number<long long>("--every", value);
                  // 0 is refused because the trace takes frames whose number is a multiple of E,
                  // and so would divide by it.
                  if (options.every < 1) throw UsageError("--every " + value + " is below 1");
                  if (options.every > most_replay_frames) {
                      throw UsageError("--every " + value + " is above " + std::to_string(most_replay_frames));
                  }
              });
    add_switch(rows, "--cues", options.cues, "add the frame's sound and picture cues to the trace");
    add_value(rows, "--replay", "FILE", "play a kept round instead; it holds its round, seed, inputs and length",
              [&](const std::string& value) { options.replay = value; });
    add_value(rows, "--rounds", "FILE", "build the round from a round pack instead of the built-in rounds",
              [&](const std::string& value) { options.rounds = value; });
    // A status from reading, such as after help or a malformed option, ends the program before
    // check_together runs.
    if (const std::optional<int> status = table.read(argc, argv)) return status;
    try {
        check_together(table, options);
    } catch (const UsageError& error) {
        std::cerr << "bublarium-sim: " << error.what() << '\n';
        return usage_status;
    }
    return std::nullopt;
}

}  // namespace bublarium::sim
