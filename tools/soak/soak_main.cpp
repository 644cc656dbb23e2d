// bublarium-soak [frames] [seed]: random scripts and a bot play the 24 rounds in turn through the frame
// loop, the state checked after every frame. Built with the sanitizers, it is a long hunt for faults:
// it reports the frames played, the rounds won and lost, and the first finding with a script that
// replays it in bublarium-sim.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>

#include "game/frame.hpp"
#include "game/input_script.hpp"
#include "game/start_round.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"
#include "tools/reference/state_bounds.hpp"
#include "tools/sim/sim_host.hpp"
#include "tools/soak/bot.hpp"
#include "tools/soak/random_script.hpp"
#include "tools/soak/soak_options.hpp"

namespace bublarium::soak {
namespace {

constexpr long long script_frames = 6'000;
// A round that has not reached the round menu by then is left unfinished.
constexpr long long round_frame_cap = 40'000;
// Frames a round is still played after its end while nobody acknowledges it.
constexpr long long frames_after_end = 600;
const char* const finding_script = "soak-finding-script.txt";

struct Totals {
    long long frames = 0;
    long long rounds = 0;
    long long wins = 0;
    long long losses = 0;
    long long unfinished = 0;
};

// What went wrong in one round, with what replays it.
struct Finding {
    std::string what;
    int round = 0;
    unsigned int seed = 0;
    std::string script;
};

// Plays `s` on `host` until the round menu is due, the window closes, the round has long ended, or the
// cap; `input(f)` gives frame f's input. Returns what is broken, empty when nothing is.
template <typename Input>
std::string play_round(State& s, Host& host, Input input, std::ostringstream& console, long long frame_budget,
                       Totals& totals) {
    long long ended_at = -1;
    for (long long f = 0; f < frame_budget && !round_menu_due(s); ++f) {
        const FrameInput frame_input = input(f);
        const bool was_paused = s.pause;
        frame(s, host, frame_input);
        ++totals.frames;
        const std::string why = reference::broken(s);
        if (!why.empty()) {
            return why + " after frame " + std::to_string(f);
        }
        if (!was_paused && s.ruchy == 0 && !s.koniec_gry && s.points != reference::hanging_on_board(s)) {
            return "points " + std::to_string(s.points) + " after frame " + std::to_string(f);
        }
        if (console.tellp() > 0) {
            if (console.str().find("zly") != std::string::npos) {
                return "a code outside its table was drawn in frame " + std::to_string(f) + ": " + console.str();
            }
            console.str("");
        }
        if (s.koniec_gry && ended_at < 0) {
            ended_at = f;
        }
        if (!host.window_open() || (ended_at >= 0 && f - ended_at > frames_after_end)) {
            break;
        }
    }
    if (s.koniec_gry && s.wygrana) {
        ++totals.wins;
    } else if (s.koniec_gry && s.przegrana) {
        ++totals.losses;
    } else {
        ++totals.unfinished;
    }
    return {};
}

Finding play_script(int round, unsigned int seed, std::mt19937& random, std::ostringstream& console, long long budget,
                    Totals& totals) {
    Finding finding{{}, round, seed, random_script(random, script_frames)};
    std::istringstream text(finding.script);
    sim::SimHost host(parse_script(text, "random script"));
    seed_random(seed);
    State s = started_round(round);
    finding.what = play_round(
        s, host, [&](long long f) { return host.take_input(f); }, console, budget, totals);
    return finding;
}

Finding play_bot(int round, unsigned int seed, std::mt19937& random, std::ostringstream& console, long long budget,
                 Totals& totals) {
    BotHost host(console);
    seed_random(seed);
    State s = started_round(round);
    Bot bot(s, random);
    Finding finding{{}, round, seed, {}};
    finding.what = play_round(
        s, host,
        [&](long long f) {
            bot.step(host, f);
            return host.take_input();
        },
        console, budget, totals);
    finding.script = bot.script();
    return finding;
}

}  // namespace
}  // namespace bublarium::soak

int main(int argc, char** argv) {
    using namespace bublarium;
    using namespace bublarium::soak;
    SoakOptions options;
    if (const std::optional<int> status = read_soak_options(argc, argv, options)) return *status;
    const auto [frames, seed] = options;
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    // The game's prints (dumps, the colour count) are checked, not shown.
    std::ostringstream console;
    std::streambuf* const standard_output = std::cout.rdbuf(console.rdbuf());
    Totals totals;
    Finding finding;
    for (long long n = 0; totals.frames < static_cast<long long>(frames) && finding.what.empty(); ++n) {
        const int round = static_cast<int>(n % round_count) + 1;
        const unsigned int round_seed = static_cast<unsigned int>(random());
        const long long budget = std::min(round_frame_cap, static_cast<long long>(frames) - totals.frames);
        // All 24 rounds with the bot, then all 24 with random scripts, and so on.
        finding = n / round_count % 2 == 0 ? play_bot(round, round_seed, random, console, budget, totals)
                                           : play_script(round, round_seed, random, console, budget, totals);
        ++totals.rounds;
    }
    std::cout.rdbuf(standard_output);
    std::cout << "soak: " << totals.frames << " frames, " << totals.rounds << " rounds: " << totals.wins << " won, "
              << totals.losses << " lost, " << totals.unfinished << " unfinished\n";
    if (finding.what.empty()) {
        std::cout << "soak: no finding\n";
        return 0;
    }
    std::ofstream(finding_script) << finding.script;
    std::cout << "soak: FINDING in round " << finding.round << ": " << finding.what << "\n"
              << "soak: replay with bublarium-sim --round " << finding.round << " --seed " << finding.seed
              << " --frames " << round_frame_cap << " --script " << finding_script << "\n";
    return 1;
}
