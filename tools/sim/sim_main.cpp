// bublarium-sim: the game's frame loop without a window, input from a script, the state traced as JSON Lines.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/frame.hpp"
#include "game/input_script.hpp"
#include "game/start_round.hpp"
#include "ground/state.hpp"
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
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <typename Number>
Number whole_number(const std::string& option, const std::string& text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        throw UsageError(option + " needs a whole number, not '" + text + "'");
    }
    return value;
}

Options parse_options(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option != "--round" && option != "--seed" && option != "--frames" && option != "--script" &&
            option != "--trace" && option != "--every") {
            throw UsageError("unknown option '" + option + "'");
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
        } else {
            options.trace = value;
        }
    }
    return options;
}

void run(const Options& options, std::vector<ScriptInput> script, std::FILE* trace) {
    std::srand(options.seed);
    State state = started_round(options.round);
    SimHost host(std::move(script));
    std::string line;
    for (long long f = 0; f < options.frames && !round_menu_due(state); ++f) {
        frame(state, host, host.take_input(f));
        // The frame after which the run stops is always traced, whatever --every says.
        const bool last = !host.window_open() || f + 1 == options.frames || round_menu_due(state);
        if (trace != nullptr && (f % options.every == 0 || last)) {
            line.clear();
            append_trace_line(line, f, host.title(), state);
            std::fwrite(line.data(), 1, line.size(), trace);
        }
        if (!host.window_open()) {
            break;
        }
    }
}

}  // namespace
}  // namespace bublarium::sim

int main(int argc, char** argv) {
    using namespace bublarium;
    using namespace bublarium::sim;
    Options options;
    std::vector<ScriptInput> script;
    std::FILE* trace = nullptr;
    try {
        options = parse_options(argc, argv);
        if (options.script) {
            script = read_script(*options.script);
        }
        if (options.trace) {
            trace = std::fopen(options.trace->c_str(), "w");
            if (trace == nullptr) throw UsageError("cannot write trace '" + *options.trace + "'");
        }
    } catch (const std::runtime_error& error) {
        std::cerr << "bublarium-sim: " << error.what() << '\n';
        return 2;
    }
    run(options, std::move(script), trace);
    if (trace != nullptr) {
        const bool write_failed = std::ferror(trace) != 0;
        if (std::fclose(trace) != 0 || write_failed) {
            std::cerr << "bublarium-sim: writing the trace '" << *options.trace << "' failed\n";
            return 1;
        }
    }
    return 0;
}
