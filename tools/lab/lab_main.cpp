// bublarium-lab [--games N] [--seed S] [--workers K] [--rounds FILE] [-o FOLDER]: the bot plays every round
// of the built-in rounds or a pack N times at each strength and the folder gets a difficulty report. The same
// seed gives the same report for any K.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "board/round_pack.hpp"
#include "tools/lab/lab_report.hpp"

namespace {

constexpr const char* usage =
    "usage: bublarium-lab [--games N] [--seed S] [--workers K] [--rounds FILE] [-o FOLDER] | --help\n";

constexpr const char* help =
    "bublarium-lab: a bot plays every round N times at each strength (random, greedy, look-ahead, planner,\n"
    "player) and FOLDER gets report.md with SVG charts of the win rates and the shots to win, and games.csv.\n"
    "The planner plays every aim out on a copy of the game; the player is the planner with a shorter look and\n"
    "an unsteady hand, and its win rate is the report's estimate of how hard a round is for a person.\n"
    "\n"
    "  --games N      games per round and strength (default 10)\n"
    "  --seed S       the seed of every game; the same seed gives the same report (default 1)\n"
    "  --workers K    processes playing at once (default: one per core); the report does not depend on it\n"
    "  --rounds FILE  the rounds of a round pack instead of the built-in ones (see bublarium-rounds)\n"
    "  -o FOLDER      where the report goes (default lab-report)\n";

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
    std::optional<std::string> pack_path;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << help;
            return 0;
        }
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
        } else if (option == "--rounds") {
            pack_path = value;
        } else {
            std::cerr << "bublarium-lab: unknown option '" << option << "'\n" << usage;
            return 2;
        }
        if (!good) return 2;
    }
    RoundPack pack = built_in_pack();
    if (pack_path) {
        PackReading reading = read_round_pack_file(*pack_path);
        for (const PackProblem& error : reading.errors()) {
            std::cerr << "bublarium-lab: " << describe(*pack_path, error) << '\n';
        }
        if (reading.has_errors()) return 2;
        pack = std::move(reading.pack);
    }
    const int rounds = static_cast<int>(pack.rounds.size());
    const auto jobs = lab::lab_jobs(rounds, static_cast<int>(games), static_cast<unsigned int>(seed));
    const auto played = lab::play_jobs(
        jobs, static_cast<int>(workers),
        [](std::size_t done, std::size_t total) {
            std::cerr << "\rbublarium-lab: " << done << "/" << total << " games" << std::flush;
        },
        pack);
    std::cerr << "\n";
    if (!lab::write_report(folder, played, rounds, static_cast<unsigned int>(seed))) return 1;
    std::cerr << "bublarium-lab: report in " << folder << "/report.md\n";
    return 0;
}
