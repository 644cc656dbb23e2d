// bublarium-sim: the game's frame loop without a window, input from a script, the state traced as JSON Lines.
#include <cstdio>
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
#include "history/command_line.hpp"
#include "history/replay_pack.hpp"
#include "history/replay_run.hpp"
#include "history/replay_text.hpp"
#include "kit/play_round.hpp"
#include "kit/replay_host.hpp"
#include "tools/sim/sim_host.hpp"
#include "tools/sim/sim_options.hpp"
#include "tools/sim/trace.hpp"

namespace bublarium::sim {
namespace {

// Clears and reuses the caller's buffer on every line; fwrite's result goes unchecked, and main
// later catches a failed write through ferror.
void write_trace_line(std::FILE* trace, std::string& line, long long f, const std::string& title, const State& state,
                      const FrameCues* cues) {
    line.clear();
    append_trace_line(line, f, title, state, cues);
    std::fwrite(line.data(), 1, line.size(), trace);
}

// The pack of --rounds, which must check and hold the chosen round; its first error says why not.
RoundPack read_pack(const Options& options) {
    // Only the first error is described, with a count of the rest: with 3 errors the message ends
    // "(and 2 more: bublarium-rounds check lists them)".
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
    // read_options already kept the round within 1..round_count, but a pack may hold fewer rounds.
    if (options.round > held) {
        throw UsageError("--round " + std::to_string(options.round) + " is outside the pack's rounds 1.." +
                         std::to_string(held));
    }
    return std::move(reading.pack);
}

// The script supplies each frame's input, and the callback always returns true, so only
// play_round's own end or options.frames stops the run.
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
    // Each frame runs in this order: take the next frame number, play the frame on the recorded
    // input, then end the frame, after which it is traced.
    while (!run.over(host)) {
        const long long f = run.next_frame();
        const FrameCues cues = frame(state, host, run.take_input());
        run.end_frame();
        // over is asked again after the frame so that the final frame is traced even when it is
        // off the --every step.
        if (trace != nullptr && (f % options.every == 0 || run.over(host))) {
            write_trace_line(trace, line, f, host.title(), state, options.cues ? &cues : nullptr);
        }
    }
    const ReplayVerdict verdict = run.verdict();
    std::cerr << "bublarium-sim: " << verdict_text(replay, verdict);
    if (trace != nullptr && verdict.first_difference) {
        // The frames run from the one after the last agreement, or from 0 when no frame agreed, up
        // to the first difference.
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
    // The built-in rounds unless --rounds or a replay replaces them; read_options never lets both
    // of those be given together.
    RoundPack rounds = built_in_pack();
    std::FILE* trace = nullptr;
    // read_options has already printed its own errors, so its status is returned as it stands.
    if (const std::optional<int> status = read_options(argc, argv, options)) return *status;
    try {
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
        return usage_status;
    }
    int status = 0;
    if (replay) {
        status = run_replay(options, *replay, rounds, trace);
    } else {
        run(options, rounds, std::move(script), trace);
    }
    if (trace != nullptr) {
        // Read before fclose, since the stream cannot be asked after it is closed; a failed fwrite
        // and a failed close both set status 1.
        const bool write_failed = std::ferror(trace) != 0;
        if (std::fclose(trace) != 0 || write_failed) {
            std::cerr << "bublarium-sim: writing the trace '" << *options.trace << "' failed\n";
            status = 1;
        }
    }
    // What the game printed (the D dump, "zly kolor", ...) is part of the run's result too.
    std::cout.flush();
    // Any failed write to standard output, the stream's or C's, turns an otherwise good run into
    // status 1.
    if (!std::cout || std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::cerr << "bublarium-sim: writing standard output failed\n";
        status = 1;
    }
    return status;
}
