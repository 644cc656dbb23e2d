// bublarium-lab's options, read from its command line by one table that also prints its --help.
#pragma once

#include <optional>
#include <string>

namespace bublarium::lab {

struct LabOptions {
    long long games = 10;
    long long seed = 1;
    long long workers = 1;  // by default one per core
    std::string folder = "lab-report";
    std::optional<std::string> pack_path;
};

// Reads `options`; the exit status when the program ends here (after --help, --version or a wrong
// argument, said on standard error), nothing when it runs.
std::optional<int> read_lab_options(int argc, char** argv, LabOptions& options);

}  // namespace bublarium::lab
