// bublarium-lab [--games N] [--seed S] [--workers K] [--rounds FILE] [-o FOLDER]: the bot plays every round
// of the built-in rounds or a pack N times at each strength and the folder gets a difficulty report. The same
// seed gives the same report for any K.
#include <iostream>
#include <optional>
#include <string>
#include <utility>

#include "board/round_pack.hpp"
#include "files/output_folder.hpp"
#include "tools/lab/lab_options.hpp"
#include "tools/lab/lab_report.hpp"

int main(int argc, char** argv) {
    using namespace bublarium;
    lab::LabOptions options;
    if (const std::optional<int> status = lab::read_lab_options(argc, argv, options)) return *status;
    const auto& [games, seed, workers, folder, pack_path] = options;
    RoundPack pack = built_in_pack();
    if (pack_path) {
        PackReading reading = read_round_pack_file(*pack_path);
        for (const PackProblem& error : reading.errors()) {
            std::cerr << "bublarium-lab: " << describe(*pack_path, error) << '\n';
        }
        if (reading.has_errors()) return 2;
        pack = std::move(reading.pack);
    }
    if (const std::string why = make_output_folder(folder); !why.empty()) {
        std::cerr << "bublarium-lab: -o: " << why << '\n';
        return 2;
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
