/*
 * Certifies a pack round by round. certify reads the pack, fills one replay header with the
 * program, the pack's absolute path, its fingerprint and today's date, and hands that header to
 * certify_round for each round. certify_round plays the planner bot with seeds 1 to tries,
 * recording each game, and returns the first win with its seed, shots and replay. Each won replay
 * is written atomically into the output folder, and that folder is made before any round is
 * played.
 */
#include "tools/rounds/certify.hpp"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "board/round_pack.hpp"
#include "files/atomic_file.hpp"
#include "files/output_folder.hpp"
#include "game/start_round.hpp"
#include "history/local_date.hpp"
#include "history/program_version.hpp"
#include "history/replay_text.hpp"
#include "history/round_recorder.hpp"
#include "kit/bot_round.hpp"
#include "kit/headless_host.hpp"

namespace bublarium::rounds {
namespace {

// Round 3 gives runda03.txt and round 12 gives runda12.txt; a wider number just makes the name
// longer.
std::string replay_name(int round) {
    char name[32];
    std::snprintf(name, sizeof name, "runda%02d.txt", round);
    return name;
}

}  // namespace

// header is taken by value, so each round sets its own round, title and seed without touching the
// caller's copy.
std::optional<Certificate> certify_round(const RoundPack& pack, int round, int tries, Replay header) {
    header.round = round;
    // The title a new window shows as its first round starts.
    header.title = kit::HeadlessHost(pack).title();
    // Seeds run upward from 1, so the certificate names the lowest winning seed; a tries of zero
    // or less returns nullopt at once.
    for (int seed = 1; seed <= tries; ++seed) {
        header.seed = static_cast<unsigned int>(seed);
        // A fresh recorder for each seed keeps a lost game's moves out of the winning replay.
        RoundRecorder recorder(header, started_round(round));
        const kit::RoundOutcome game = kit::play_bot_round(round, kit::Strength::Planner, header.seed, pack, &recorder);
        if (game.result == RoundResult::won) return Certificate{header.seed, game.shots, recorder.replay()};
    }
    return std::nullopt;
}

int certify(const std::string& file, const std::optional<std::string>& out, int tries) {
    const PackReading reading = read_round_pack_file(file);
    if (reading.has_errors()) {
        for (const PackProblem& error : reading.errors()) std::cerr << describe(file, error) << '\n';
        return 2;
    }
    Replay header;
    header.program = program_version;
    header.pack = std::filesystem::absolute(file).lexically_normal().string();
    header.pack_fingerprint = reading.fingerprint;
    header.date = local_date(std::time(nullptr));
    if (out) {
        // A bad -o gives status 2 before any slow search starts.
        if (const std::string why = make_output_folder(*out); !why.empty()) {
            std::cerr << "bublarium-rounds: -o: " << why << '\n';
            return 2;
        }
    }
    int certified = 0;
    // Once false it stays false, so one failed write makes the status 1 even when every round was
    // won.
    bool written = true;
    const int rounds = static_cast<int>(reading.pack.rounds.size());
    for (int round = 1; round <= rounds; ++round) {
        // Rounds count from 1, so the name comes from index round - 1. The flush shows this prefix
        // while the search runs.
        std::cout << "round " << round << " \"" << reading.pack.rounds[static_cast<std::size_t>(round) - 1].name
                  << "\": " << std::flush;
        const std::optional<Certificate> win = certify_round(reading.pack, round, tries, header);
        if (!win) {
            std::cout << "not won in " << tries << " tries\n";
            continue;
        }
        ++certified;
        std::cout << "won (seed " << win->seed << ", " << win->shots << " shots)";
        if (out) {
            const std::string path = (std::filesystem::path(*out) / replay_name(round)).string();
            const bool saved = write_file_atomically(path, replay_text(win->replay));
            written = written && saved;
            std::cout << (saved ? ", " + path : ", but " + path + " cannot be written");
        }
        std::cout << '\n';
    }
    std::cout << file << ": " << certified << " of " << rounds << " rounds certified winnable\n";
    // Both conditions must hold for 0: every round won and every replay written.
    return certified == rounds && written ? 0 : 1;
}

}  // namespace bublarium::rounds
