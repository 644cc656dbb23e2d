/*
 * Fills LabOptions from the command line through one option table that also holds the help text.
 * Each count is checked against its own bounds as it is read. The workers default is set to the
 * core count before parsing, so a given --workers overrides it.
 */
#include "tools/lab/lab_options.hpp"

#include <algorithm>
#include <limits>
#include <thread>

#include "history/command_line.hpp"

namespace bublarium::lab {
namespace {

const char* const about =
    "A bot plays every round N times at each strength (random, greedy, look-ahead, planner, player) and\n"
    "FOLDER gets report.md with SVG charts of the win rates and the shots to win, and games.csv.\n"
    "The planner plays every aim out on a copy of the game; the player is the planner with a shorter look\n"
    "and an unsteady hand, and its win rate is the report's estimate of how hard a round is for a person.";

// Games a round is played at each strength: a million already takes the lab days.
constexpr long long most_games = 1000000;
// Processes at once: far beyond the cores of any machine the lab runs on, yet a bound on the forks.
constexpr long long most_workers = 256;

// A count from `least` to `most`.
ValueReader count_into(const std::string& option, long long least, long long most, long long& count) {
    // The reader captures `count` by reference, so the field it points at must outlive the table's
    // parsing.
    return [option, least, most, &count](const std::string& value) {
        count = whole_number_in(option, value, least, most);
    };
}

}  // namespace

std::optional<int> read_lab_options(int argc, char** argv, LabOptions& options) {
    // A fresh LabOptions supplies the defaults shown in the help, whatever values `options`
    // already holds.
    const LabOptions defaults;
    // hardware_concurrency may report 0 when the count is unknown; the max keeps at least one
    // worker.
    options.workers = std::max(1U, std::thread::hardware_concurrency());
    ProgramOptions table("bublarium-lab", about);
    CLI::App& rows = table.table();
    add_value(rows, "--games", "N", with_default("games per round and strength", std::to_string(defaults.games)),
              count_into("--games", 1, most_games, options.games));
    add_value(
        rows, "--seed", "S",
        with_default("the seed of every game; the same seed gives the same report", std::to_string(defaults.seed)),
        count_into("--seed", 0, std::numeric_limits<long long>::max(), options.seed));
    add_value(rows, "--workers", "K",
              "processes playing at once (default: one per core); the report does not depend on it",
              count_into("--workers", 1, most_workers, options.workers));
    add_value(rows, "--rounds", "FILE",
              "the rounds of a round pack instead of the built-in ones (see bublarium-rounds)",
              [&](const std::string& value) { options.pack_path = value; });
    add_value(rows, "-o", "FOLDER", with_default("where the report goes", defaults.folder),
              [&](const std::string& value) { options.folder = value; });
    return table.read(argc, argv);
}

}  // namespace bublarium::lab
