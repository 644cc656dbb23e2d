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

#include "game/input_script.hpp"
#include "ground/state.hpp"
#include "kit/bot.hpp"
#include "kit/headless_host.hpp"
#include "kit/play_round.hpp"
#include "kit/random_script.hpp"
#include "kit/script_text.hpp"
#include "kit/state_bounds.hpp"
#include "tools/soak/soak_options.hpp"

namespace bublarium::soak {
namespace {

constexpr long long script_frames = 6'000;
// A round that has not reached the round menu by then is left unfinished.
constexpr long long round_frame_cap = 40'000;
// Frames a round is still played after its end while nobody acknowledges it.
constexpr long long frames_after_end = 600;
const char* const finding_script = "soak-finding-script.txt";
// The bot pauses, dumps the marks (which reads the slots near k too) and opens the title menu now and then.
constexpr kit::Habits every_habit{true, true, true};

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

// Plays the round until the round menu is due, the window closes, the round has long ended, or the
// budget; the state is checked after every frame. Returns what is broken, empty when nothing is.
std::string play_checked(int round, unsigned int seed, const kit::InputSource& input, long long frame_budget,
                         Totals& totals) {
    // The game's prints (dumps, the colour count) are checked, not shown.
    kit::HeadlessHost host;
    std::ostringstream& console = host.printed();
    std::string broken;
    long long ended_at = -1;
    bool was_paused = false;
    const kit::RoundOutcome outcome =
        kit::play_round(round, seed, host, frame_budget, input, [&](const State& s, const kit::PlayedFrame& played) {
            const long long f = played.frame;
            const std::string why = reference::broken(s);
            if (!why.empty()) {
                broken = why + " after frame " + std::to_string(f);
            } else if (!was_paused && s.ruchy == 0 && !s.koniec_gry && s.points != reference::hanging_on_board(s)) {
                broken = "points " + std::to_string(s.points) + " after frame " + std::to_string(f);
            } else if (console.tellp() > 0 && console.str().find("zly") != std::string::npos) {
                broken = "a code outside its table was drawn in frame " + std::to_string(f) + ": " + console.str();
            }
            if (console.tellp() > 0) console.str("");
            was_paused = s.pause;
            if (s.koniec_gry && ended_at < 0) ended_at = f;
            return broken.empty() && (ended_at < 0 || f - ended_at <= frames_after_end);
        });
    totals.frames += outcome.frames;
    if (outcome.result == RoundResult::won) {
        ++totals.wins;
    } else if (outcome.result == RoundResult::lost) {
        ++totals.losses;
    } else {
        ++totals.unfinished;
    }
    return broken;
}

Finding play_script(int round, unsigned int seed, std::mt19937& random, long long budget, Totals& totals) {
    const std::vector<ScriptInput> script = kit::random_script(random, script_frames);
    ScriptFeed feed(script);
    Finding finding{{}, round, seed, kit::script_text(script)};
    finding.what = play_checked(
        round, seed, [&feed](const State&, long long f) { return feed.take_input(f); }, budget, totals);
    return finding;
}

Finding play_bot(int round, unsigned int seed, std::mt19937& random, long long budget, Totals& totals) {
    kit::Bot bot(kit::Strength::Wild, static_cast<unsigned int>(random()), every_habit);
    Finding finding{{}, round, seed, {}};
    finding.what = play_checked(
        round, seed, [&bot](const State& s, long long f) { return bot.decide(s, f); }, budget, totals);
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
    Totals totals;
    Finding finding;
    for (long long n = 0; totals.frames < static_cast<long long>(frames) && finding.what.empty(); ++n) {
        const int round = static_cast<int>(n % round_count) + 1;
        const unsigned int round_seed = static_cast<unsigned int>(random());
        const long long budget = std::min(round_frame_cap, static_cast<long long>(frames) - totals.frames);
        // All 24 rounds with the bot, then all 24 with random scripts, and so on.
        finding = n / round_count % 2 == 0 ? play_bot(round, round_seed, random, budget, totals)
                                           : play_script(round, round_seed, random, budget, totals);
        ++totals.rounds;
    }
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
