/*
 * Carries out the check, render and export commands of bublarium-rounds. check reads a pack and,
 * only when it has no errors, plays each round's first aims over the tried seeds to add warnings
 * for rounds that lose too easily. It then prints every problem in line and column order, followed
 * by the counts. render draws one round's first frame with a chosen seed into a PNG. export_pack
 * writes the built-in pack text to standard output or to a file.
 */
#include "tools/rounds/commands.hpp"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "board/built_in_pack_text.hpp"
#include "board/round_pack.hpp"
#include "files/atomic_file.hpp"
#include "game/frame.hpp"
#include "kit/play_round.hpp"
#include "kit/showing_host.hpp"
#include "tools/rounds/board_picture.hpp"
#include "tools/rounds/first_shot.hpp"

namespace bublarium::rounds {
namespace {

// The picture goes under a temporary name that keeps the .png ending the library reads its format
// from, then takes its own name: it appears whole or not at all.
bool save_picture(const sf::Image& picture, const std::string& out) {
    const std::filesystem::path target(out);
    // For out = shots/r1.png the temporary file is shots/r1.tmp.png, in the same folder as the
    // target.
    const std::filesystem::path temporary = target.parent_path() / (target.stem().string() + ".tmp.png");
    std::error_code failure;
    if (picture.saveToFile(temporary.string())) {
        // The error_code overload reports a failed rename in failure instead of throwing.
        std::filesystem::rename(temporary, target, failure);
        if (!failure) return true;
    }
    // Reached after either a failed save or a failed rename; a failure to remove a file that was
    // never made is ignored.
    std::filesystem::remove(temporary, failure);
    std::cerr << "bublarium-rounds: cannot write '" << out << "'\n";
    return false;
}

// counted(1, "round") gives "1 round", and counted(0, "error") gives "0 errors".
std::string counted(long n, const std::string& thing) { return std::to_string(n) + " " + thing + (n == 1 ? "" : "s"); }

std::string seeds_tried() {
    // With first_seed 1 and seed_count 10 this reads "seeds 1 to 10".
    return "seeds " + std::to_string(first_seed) + " to " + std::to_string(first_seed + seed_count - 1);
}

// "33%, worst seed 7: 60 of 60", or "lost with seed 3"; the worst seed only where a seed loses.
std::string share_of(const FirstShots& shots) {
    const SeedShots& worst = shots.worst();
    // A seed lost before shooting is reported in place of any share.
    if (worst.lost_before_shooting) return "lost with seed " + std::to_string(worst.seed);
    std::string share = std::to_string(shots.losing_percent()) + "%";
    // worst holds the most losing aims, so a 0 here means no seed loses at any aim and the share
    // is 0%.
    if (worst.losing == 0) return share;
    return share + " (worst seed " + std::to_string(worst.seed) + ": " + std::to_string(worst.losing) + " of " +
           std::to_string(worst.aims) + ")";
}

std::string warning_of(const std::string& round, const FirstShots& shots) {
    const SeedShots& worst = shots.worst();
    if (worst.lost_before_shooting) {
        return round + " is lost before its first shot with seed " + std::to_string(worst.seed);
    }
    return round + " is lost within two shots after " + std::to_string(shots.losing()) + " of " +
           std::to_string(shots.aims()) + " first aims over " + seeds_tried() + " (" +
           std::to_string(shots.losing_percent()) + "%, more than " + std::to_string(unfair_percent) +
           "%; worst seed " + std::to_string(worst.seed) + ": " + std::to_string(worst.losing) + " of " +
           std::to_string(worst.aims) + ")";
}

// Warns of the rounds that too many first aims lose, and returns the share of each round's first aims that
// lose within two shots, as "1: 0%, 2: 5% (worst seed 4: 9 of 60), ...".
std::string add_first_shot_warnings(const PackReading& reading, std::vector<PackProblem>& problems) {
    std::string shares;
    for (std::size_t n = 0; n < reading.pack.rounds.size(); ++n) {
        const FirstShots shots = try_first_shots(reading.pack, static_cast<int>(n) + 1);
        // Every round adds its share whether or not it is unfair, numbered from 1.
        shares += (n == 0 ? "" : ", ") + std::to_string(n + 1) + ": " + share_of(shots);
        if (!shots.unfair()) continue;
        problems.push_back(
            {reading.round_lines[n], 1, warning_of("round \"" + reading.pack.rounds[n].name + "\"", shots), true});
    }
    return shares;
}

}  // namespace

int check(const std::string& file) {
    const PackReading reading = read_round_pack_file(file);
    std::vector<PackProblem> problems = reading.problems;
    std::string shares;
    // Playing a pack with mistakes would say little about what was meant.
    if (!reading.has_errors()) {
        shares = add_first_shot_warnings(reading, problems);
        // stable_sort mixes the new warnings in among the reader's problems by position, and
        // problems at the same position keep the order they were found in.
        std::stable_sort(problems.begin(), problems.end(), [](const PackProblem& a, const PackProblem& b) {
            return a.line != b.line ? a.line < b.line : a.column < b.column;
        });
    }
    for (const PackProblem& problem : problems) std::cout << describe(file, problem) << '\n';
    // shares is empty when the pack had errors or holds no rounds, so the line is left out.
    if (!shares.empty()) std::cout << file << ": first aims lost within two shots over " << seeds_tried() << ", by round: " << shares
                  << '\n';
    const auto errors =
        std::count_if(problems.begin(), problems.end(), [](const PackProblem& p) { return !p.warning; });
    const auto warnings = static_cast<long>(problems.size()) - errors;
    std::cout << file << ": " << counted(static_cast<long>(reading.pack.rounds.size()), "round") << ", "
              << counted(errors, "error") << ", " << counted(warnings, "warning") << '\n';
    // Warnings alone leave the status at 0.
    return errors > 0 ? 2 : 0;
}

int render(const std::string& file, const std::string& round, const std::string& seed, const std::string& out) {
    const int n = whole_number<int>("--round", round);
    const auto seed_value = whole_number<unsigned int>("--seed", seed);
    // The name is checked before the pack is read; "a.png" and even ".png" pass.
    if (out.size() < 4 || out.compare(out.size() - 4, 4, ".png") != 0) {
        throw UsageError("-o needs a file name ending in .png, not '" + out + "'");
    }
    const PackReading reading = read_round_pack_file(file);
    if (reading.has_errors()) {
        for (const PackProblem& error : reading.errors()) std::cerr << describe(file, error) << '\n';
        return 2;
    }
    const int held = static_cast<int>(reading.pack.rounds.size());
    // Rounds count from 1, so in a pack of 5 rounds --round 0 and --round 6 are refused.
    if (n < 1 || n > held) {
        throw UsageError("--round " + round + " is outside the pack's rounds 1.." + std::to_string(held));
    }
    ScenePictures pictures;
    // Status 1 if the scene pictures cannot be read; no frame is played in that case.
    if (!read_scene_pictures(pictures)) return 1;
    State s = kit::seeded_round(n, seed_value);
    kit::ShowingHost host(reading.pack);
    // One frame with no input builds the board, as the game's first frame does.
    frame(s, host, {});
    return save_picture(draw_first_frame(s, host.balls(), pictures), out) ? 0 : 1;
}

int export_pack(const std::optional<std::string>& out) {
    const std::string_view text = built_in_pack_text();
    if (!out) {
        std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
        std::cout.flush();
        // std::cout tests false after a failed write, such as to a closed pipe, and that gives
        // status 1.
        return std::cout ? 0 : 1;
    }
    return write_file_atomically(*out, std::string(text)) ? 0 : 1;
}

}  // namespace bublarium::rounds
