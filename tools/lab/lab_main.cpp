// bublarium-lab [--games N] [--seed S] [--workers K] [-o FOLDER]: the bot plays every built-in round N times
// at each strength and the folder gets a difficulty report. The same seed gives the same report for any K.
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "ground/state.hpp"
#include "tools/lab/lab_report.hpp"

namespace {

constexpr const char* usage = "usage: bublarium-lab [--games N] [--seed S] [--workers K] [-o FOLDER]\n";

bool read_number(const std::string& option, const char* text, long long least, long long& number) {
    char* end = nullptr;
    number = std::strtoll(text, &end, 10);
    if (*text == '\0' || *end != '\0' || number < least) {
        std::cerr << "bublarium-lab: " << option << " needs a whole number of at least " << least << ", not '" << text
                  << "'\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace bublarium;
    long long games = 10;
    long long seed = 1;
    long long workers = std::max(1U, std::thread::hardware_concurrency());
    std::string folder = "lab-report";
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "bublarium-lab: '" << option << "' needs a value\n" << usage;
            return 2;
        }
        const char* value = argv[++i];
        bool good = true;
        if (option == "--games") {
            good = read_number(option, value, 1, games);
        } else if (option == "--seed") {
            good = read_number(option, value, 0, seed);
        } else if (option == "--workers") {
            good = read_number(option, value, 1, workers);
        } else if (option == "-o") {
            folder = value;
        } else {
            std::cerr << "bublarium-lab: unknown option '" << option << "'\n" << usage;
            return 2;
        }
        if (!good) return 2;
    }
    const auto jobs = lab::lab_jobs(round_count, static_cast<int>(games), static_cast<unsigned int>(seed));
    const auto played = lab::play_jobs(jobs, static_cast<int>(workers), [](std::size_t done, std::size_t total) {
        std::cerr << "\rbublarium-lab: " << done << "/" << total << " games" << std::flush;
    });
    std::cerr << "\n";
    if (!lab::write_report(folder, played, round_count, static_cast<unsigned int>(seed))) return 1;
    std::cerr << "bublarium-lab: report in " << folder << "/report.md\n";
    return 0;
}
