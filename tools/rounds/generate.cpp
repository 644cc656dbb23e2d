#include "tools/rounds/generate.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <vector>

#include "board/map_notation.hpp"
#include "board/round_pack.hpp"
#include "files/atomic_file.hpp"
#include "history/command_line.hpp"
#include "history/program_version.hpp"
#include "kit/bot_round.hpp"
#include "tools/rounds/certify.hpp"
#include "tools/rounds/first_shot.hpp"
#include "tools/rounds/round_maker.hpp"

namespace bublarium::rounds {
namespace {

constexpr int most_rounds = 24;
constexpr int least_target = 5;
constexpr int most_tries = 50;
constexpr int most_games = 100;
// A drawn round whose measured win rate is this close to its target (percentage points) ends the search.
constexpr int near_enough = 10;
// The planner's seeds for a drawn round: a round it cannot win in these few is not kept.
constexpr int certify_tries = 5;
// How far the hardness moves after the first try, halved after each further one.
constexpr double first_hardness_step = 0.25;

struct Drawn {
    Round round;
    double hardness = 0;
    int target = 0;
    int won = 0;
    Certificate certificate;
};

int percent(int part, int whole) { return (100 * part + whole / 2) / whole; }

// Round `place` (from 1) of `count`: from the first target down to a share of it, evenly.
int target_of(int place, int count, int first_target) {
    if (count == 1) return first_target;
    const int last = first_target * last_target_share / 100;
    return first_target - (first_target - last) * (place - 1) / (count - 1);
}

int player_wins(const RoundPack& pack, int place, int games) {
    int won = 0;
    for (int seed = 1; seed <= games; ++seed) {
        const kit::RoundOutcome game =
            kit::play_bot_round(place, kit::Strength::Player, static_cast<unsigned int>(seed), pack);
        if (game.result == RoundResult::won) ++won;
    }
    return won;
}

// Draws rounds for place `place` of `pack` (the places before it already chosen) until one is near its
// target; of those the planner certifies and a new player's first aims do not doom, the nearest. The
// search starts at `hardness`.
std::optional<Drawn> draw_place(RoundPack& pack, int place, int target, double hardness, const Generation& wanted) {
    std::optional<Drawn> best;
    double step = first_hardness_step;
    for (int attempt = 0; attempt < wanted.tries; ++attempt) {
        // One generator per try, seeded from the pack's seed, the place and the try.
        std::seed_seq seeds{wanted.seed, static_cast<unsigned int>(place), static_cast<unsigned int>(attempt)};
        std::mt19937 random(seeds);
        const double drawn_hardness = std::clamp(hardness, 0.0, 1.0);
        pack.rounds[static_cast<std::size_t>(place) - 1] =
            make_round("Nowa " + std::to_string(place), drawn_hardness, random);
        const int won = player_wins(pack, place, wanted.games);
        const int miss = std::abs(percent(won, wanted.games) - target);
        // Too easy: harder next time; too hard: gentler.
        hardness += percent(won, wanted.games) > target ? step : -step;
        step /= 2;
        if (best && miss >= std::abs(percent(best->won, wanted.games) - target)) continue;
        if (try_first_shots(pack, place).unfair()) continue;
        std::optional<Certificate> certificate = certify_round(pack, place, certify_tries, Replay{});
        if (!certificate) continue;
        best = Drawn{pack.rounds[static_cast<std::size_t>(place) - 1], drawn_hardness, target, won,
                     std::move(*certificate)};
        if (miss <= near_enough) break;
    }
    return best;
}

std::string pack_text(const Generation& wanted, const RoundPack& pack, const std::vector<Drawn>& drawn) {
    std::string text = "# " + std::to_string(pack.rounds.size()) + " rounds made by bublarium-rounds generate " +
                       "--rounds " + std::to_string(wanted.rounds) + " --seed " + std::to_string(wanted.seed) +
                       " --target " + std::to_string(wanted.first_target) + " --tries " + std::to_string(wanted.tries) +
                       " --games " + std::to_string(wanted.games) + " (" + program_version +
                       ").\n# Above each round: the share of games the player-like strength was meant to win,\n"
                       "# the share it won, and the planner's win that certifies the round.\n\n"
                       "pack: " +
                       pack.name + "\n";
    for (const Drawn& d : drawn) {
        const Round& round = d.round;
        text += "\n# target " + std::to_string(d.target) + "%: the player won " + std::to_string(d.won) + " of " +
                std::to_string(wanted.games) + " games (" + std::to_string(percent(d.won, wanted.games)) +
                "%); the planner won with seed " + std::to_string(d.certificate.seed) + " in " +
                std::to_string(d.certificate.shots) + " shots\n";
        text += "round: " + round.name + "\ncolours: " + std::to_string(round.colours) +
                "\nkul_do_opadania: " + std::to_string(round.kul_do_opadania) +
                "\nkule_reg: " + std::to_string(round.kule_reg) + "\nbonus: " + std::to_string(round.bonus) + "\n";
        for (const std::string& line : map_lines(round.cells)) text += line + "\n";
    }
    return text;
}

void check_range(const std::string& option, int value, int least, int most) {
    if (value < least || value > most) {
        throw UsageError(option + " must be from " + std::to_string(least) + " to " + std::to_string(most) + ", not " +
                         std::to_string(value));
    }
}

}  // namespace

int generate(const Generation& wanted) {
    check_range("--rounds", wanted.rounds, 1, most_rounds);
    check_range("--target", wanted.first_target, least_target, 100);
    check_range("--tries", wanted.tries, 1, most_tries);
    check_range("--games", wanted.games, 1, most_games);
    RoundPack pack;
    pack.name = "Nowe " + std::to_string(wanted.seed);
    std::vector<Drawn> drawn;
    for (int place = 1; place <= wanted.rounds; ++place) {
        const int target = target_of(place, wanted.rounds, wanted.first_target);
        std::cout << "round " << place << " (target " << target << "%): " << std::flush;
        pack.rounds.emplace_back();
        // Round 1 starts its search at the hardness that matches its target on its face; each later one
        // where the one before ended, made harder by the fall of the target, as that tells how the
        // player takes the rounds drawn.
        const double hardness =
            drawn.empty() ? 1 - target / 100.0 : drawn.back().hardness + (drawn.back().target - target) / 100.0;
        const std::optional<Drawn> chosen = draw_place(pack, place, target, hardness, wanted);
        if (!chosen) {
            std::cout << "no winnable round in " << wanted.tries << " tries\n";
            return 1;
        }
        pack.rounds.back() = chosen->round;
        drawn.push_back(*chosen);
        std::cout << "the player won " << chosen->won << " of " << wanted.games << ", the planner with seed "
                  << chosen->certificate.seed << '\n';
    }
    const std::string text = pack_text(wanted, pack, drawn);
    // Read back as the game will read it, so that a mistake of the writer never reaches a file.
    if (read_round_pack(text).has_errors()) {
        std::cerr << "bublarium-rounds: the generated pack does not read back\n";
        return 1;
    }
    if (!write_file_atomically(wanted.out, text)) return 1;
    std::cout << wanted.out << ": " << wanted.rounds << " rounds\n";
    return 0;
}

}  // namespace bublarium::rounds
