// bublarium-sim: the game's frame loop without a window, input from a script, the state traced as JSON Lines.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/round_pack.hpp"
#include "game/frame.hpp"
#include "game/input_script.hpp"
#include "ground/state.hpp"
#include "history/replay_pack.hpp"
#include "history/replay_run.hpp"
#include "history/replay_text.hpp"
#include "kit/play_round.hpp"
#include "kit/replay_host.hpp"
#include "tools/command_line.hpp"
#include "tools/sim/sim_host.hpp"
#include "tools/sim/trace.hpp"

namespace bublarium::sim {
namespace {

struct Options {
    int round = 1;
    unsigned int seed = 1;
    long long frames = 600;
    std::optional<std::string> script;
    std::optional<std::string> trace;
    long long every = 1;
    bool cues = false;
    std::optional<std::string> replay;
    std::optional<std::string> rounds;
    std::string game_option;  // the first option given that a replay holds itself
};

Options parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--cues") {
            options.cues = true;
            continue;
        }
        if (option != "--round" && option != "--seed" && option != "--frames" && option != "--script" &&
            option != "--trace" && option != "--every" && option != "--replay" && option != "--rounds") {
            throw UsageError("unknown option '" + option + "'");
        }
        if (options.game_option.empty() && option != "--trace" && option != "--every" && option != "--replay") {
            options.game_option = option;
        }
        if (i + 1 == argc) {
            throw UsageError(option + " needs a value");
        }
        const std::string value = argv[++i];
        if (option == "--round") {
            options.round = whole_number<int>(option, value);
            if (options.round < 1 || options.round > round_count) {
                throw UsageError("--round " + value + " is outside 1.." + std::to_string(round_count));
            }
        } else if (option == "--seed") {
            options.seed = whole_number<unsigned int>(option, value);
        } else if (option == "--frames") {
            options.frames = whole_number<long long>(option, value);
            if (options.frames < 0) throw UsageError("--frames " + value + " is negative");
        } else if (option == "--every") {
            options.every = whole_number<long long>(option, value);
            if (options.every < 1) throw UsageError("--every " + value + " is below 1");
        } else if (option == "--script") {
            options.script = value;
        } else if (option == "--replay") {
            options.replay = value;
        } else if (option == "--rounds") {
            options.rounds = value;
        } else {
            options.trace = value;
        }
    }
    if (options.replay && !options.game_option.empty()) {
        throw UsageError(options.game_option + " cannot be given with --replay: the replay holds its round, seed, " +
                         "inputs and length");
    }
    // Checked before anything is opened: the trace would empty the script or the replay before it is read.
    std::error_code unknown;
    for (const auto& [option, input] : {std::pair{"--script", options.script}, std::pair{"--replay", options.replay}}) {
        if (input && options.trace &&
            (*input == *options.trace || std::filesystem::equivalent(*input, *options.trace, unknown))) {
            throw UsageError(std::string(option) + " and --trace name the same file '" + *options.trace + "'");
        }
    }
    return options;
}

void write_trace_line(std::FILE* trace, std::string& line, long long f, const std::string& title, const State& state,
                      const FrameCues* cues) {
    line.clear();
    append_trace_line(line, f, title, state, cues);
    std::fwrite(line.data(), 1, line.size(), trace);
}

// The pack of --rounds, which must check and hold the chosen round; its first error says why not.
RoundPack read_pack(const Options& options) {
    PackReading reading = read_round_pack_file(*options.rounds);
    const std::vector<PackProblem> errors = reading.errors();
    if (!errors.empty()) {
        std::string message = describe(*options.rounds, errors.front());
        if (errors.size() > 1) {
            message += " (and " + std::to_string(errors.size() - 1) + " more: bublarium-rounds check lists them)";
        }
        throw UsageError(message);
    }
    const int held = static_cast<int>(reading.pack.rounds.size());
    if (options.round > held) {
        throw UsageError("--round " + std::to_string(options.round) + " is outside the pack's rounds 1.." +
                         std::to_string(held));
    }
    return std::move(reading.pack);
}

void run(const Options& options, const RoundPack& rounds, std::vector<ScriptInput> script, std::FILE* trace) {
    SimHost host(std::move(script), rounds);
    std::string line;
    kit::play_round(
        options.round, options.seed, host, options.frames,
        [&host](const State&, long long f) { return host.take_input(f); },
        [&](const State& state, const kit::PlayedFrame& played) {
            // The frame after which the run stops is always traced, whatever --every says.
            if (trace != nullptr && (played.frame % options.every == 0 || played.last)) {
                write_trace_line(trace, line, played.frame, host.title(), state, options.cues ? &played.cues : nullptr);
            }
            return true;
        });
}

// Exit status 0 when the state ends as recorded, 3 when it does not.
int run_replay(const Options& options, const Replay& replay, const RoundPack& rounds, std::FILE* trace) {
    State state;
    ReplayRun run(replay, state);
    kit::ReplayHost host(run, rounds);
    host.set_title(replay.title);
    std::string line;
    while (!run.over(host)) {
        const long long f = run.next_frame();
        const FrameCues cues = frame(state, host, run.take_input());
        run.end_frame();
        if (trace != nullptr && (f % options.every == 0 || run.over(host))) {
            write_trace_line(trace, line, f, host.title(), state, options.cues ? &cues : nullptr);
        }
    }
    const ReplayVerdict verdict = run.verdict();
    std::cerr << "bublarium-sim: " << verdict_text(replay, verdict);
    if (trace != nullptr && verdict.first_difference) {
        std::cerr << "; the trace " << *options.trace << " shows frames "
                  << (verdict.last_agreement ? *verdict.last_agreement + 1 : 0) << " to " << *verdict.first_difference;
    }
    std::cerr << '\n';
    return verdict.matches ? 0 : 3;
}

}  // namespace
}  // namespace bublarium::sim

int main(int argc, char** argv) {
    using namespace bublarium;
    using namespace bublarium::sim;
    Options options;
    std::vector<ScriptInput> script;
    std::optional<Replay> replay;
    RoundPack rounds = built_in_pack();
    std::FILE* trace = nullptr;
    try {
        options = parse_options(argc, argv);
        if (options.script) {
            script = read_script(*options.script);
        }
        if (options.rounds) {
            rounds = read_pack(options);
        }
        if (options.replay) {
            replay = read_replay(*options.replay);
            rounds = replay_rounds(*replay);
        }
        if (options.trace) {
            trace = std::fopen(options.trace->c_str(), "w");
            if (trace == nullptr) throw UsageError("cannot write trace '" + *options.trace + "'");
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "bublarium-sim: " << error.what() << '\n';
        return 2;
    }
    int status = 0;
    if (replay) {
        status = run_replay(options, *replay, rounds, trace);
    } else {
        run(options, rounds, std::move(script), trace);
    }
    if (trace != nullptr) {
        const bool write_failed = std::ferror(trace) != 0;
        if (std::fclose(trace) != 0 || write_failed) {
            std::cerr << "bublarium-sim: writing the trace '" << *options.trace << "' failed\n";
            status = 1;
        }
    }
    // What the game printed (the D dump, "zly kolor", ...) is part of the run's result too.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "bublarium-sim: writing standard output failed\n";
        status = 1;
    }
    return status;
}
