// bublarium-sim's options, read from its command line by one table that also prints its --help.
#pragma once

#include <optional>
#include <string>

namespace bublarium::sim {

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
};

// Reads `options`; the exit status when the program ends here (after --help, --version or a wrong
// argument, said on standard error), nothing when it runs.
std::optional<int> read_options(int argc, char** argv, Options& options);

}  // namespace bublarium::sim
