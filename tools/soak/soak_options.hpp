// bublarium-soak's words, read from its command line by one table that also prints its --help.
#pragma once

#include <optional>

namespace bublarium::soak {

struct SoakOptions {
    unsigned long long frames = 3'000'000;
    unsigned long long seed = 1;
};

// Reads `options`; the exit status when the program ends here (after --help, --version or a wrong
// argument, said on standard error), nothing when it runs.
std::optional<int> read_soak_options(int argc, char** argv, SoakOptions& options);

}  // namespace bublarium::soak
