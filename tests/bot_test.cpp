// The bot plays like a player who aims: greedy wins more than random; its script replays its game; the
// lab's output does not depend on how many workers play it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "game/input_script.hpp"
#include "ground/state_fingerprint.hpp"
#include "kit/bot_round.hpp"
#include "kit/headless_host.hpp"
#include "tests/temp_folder.hpp"
#include "tools/lab/lab_report.hpp"

namespace bublarium::lab {
namespace {

// Plays `games` rounds of the given round number with consecutive seeds starting at first_seed and
// counts the wins; for example, first_seed 100 and games 12 give seeds 100 through 111.
int wins(int round, Strength strength, unsigned int first_seed, int games) {
    int won = 0;
    for (int n = 0; n < games; ++n) {
        won +=
            kit::play_bot_round(round, strength, first_seed + static_cast<unsigned int>(n)).result == RoundResult::won
                ? 1
                : 0;
    }
    return won;
}

TEST(Bot, GreedyWinsRoundTwoMoreOftenThanRandom) {
    constexpr int games = 12;
    // Both strengths play round two on the same twelve seeds, so only the strength differs between
    // the two counts.
    const int greedy = wins(2, Strength::Greedy, 100, games);
    const int random = wins(2, Strength::Random, 100, games);
    // The check is strict, so a tie between greedy and random fails the test.
    EXPECT_GT(greedy, random) << "greedy won " << greedy << ", random " << random << " of " << games;
}

TEST(Bot, EveryGameEndsAcknowledged) {
    // Strengths are walked as integers from 0 up to strength_count and cast back, so every
    // Strength value needs a number in that range.
    for (int strength = 0; strength < strength_count; ++strength) {
        const kit::RoundOutcome game = kit::play_bot_round(1, static_cast<Strength>(strength), 7);
        // Every strength must bring round 1 on seed 7 to an end rather than leave it unfinished,
        // and must fire at least once.
        EXPECT_NE(game.result, RoundResult::unfinished) << strength_name(static_cast<Strength>(strength));
        EXPECT_GT(game.shots, 0);
    }
}

// Whatever the bot does, its script lines say all of it: fed back through the simulator's script feed, they
// play the same game to the same state.
TEST(Bot, ItsScriptReplaysItsGame) {
    constexpr kit::Habits every_habit{true, true, true};
    constexpr long long frames = 6000;
    // Greedy plays with the default habits, while Colour and Wild play with all three habits
    // switched on.
    const std::pair<Strength, kit::Habits> bots[] = {
        {Strength::Greedy, {}}, {Strength::Colour, every_habit}, {Strength::Wild, every_habit}};
    for (const auto& [strength, habits] : bots) {
        SCOPED_TRACE(strength_name(strength));
        kit::Bot bot(strength, 11, habits);
        kit::HeadlessHost host;
        // Both games start from seeded_round(3, 11), so the only thing that can make them differ
        // is the input each frame gets.
        State played = kit::seeded_round(3, 11);
        const kit::RoundOutcome outcome =
            kit::play_frames(played, host, frames, [&bot](const State& s, long long f) { return bot.decide(s, f); });
        EXPECT_GT(outcome.shots, 0);

        // The bot's script is parsed under the name "bot", and the feed then gives the input for
        // each frame number the replay asks for.
        std::istringstream text(bot.script());
        ScriptFeed feed(parse_script(text, "bot"));
        kit::HeadlessHost replay_host;
        State replayed = kit::seeded_round(3, 11);
        const kit::RoundOutcome replayed_outcome = kit::play_frames(
            replayed, replay_host, frames, [&feed](const State&, long long f) { return feed.take_input(f); });
        // Frames, shots, the state fingerprint and everything the host printed must all match
        // between the game and its replay.
        EXPECT_EQ(replayed_outcome.frames, outcome.frames);
        EXPECT_EQ(replayed_outcome.shots, outcome.shots);
        EXPECT_EQ(state_fingerprint(replayed), state_fingerprint(played));
        EXPECT_EQ(replay_host.printed().str(), host.printed().str());
    }
}

// Reads the file as raw bytes; a file that cannot be opened reads as an empty string, which the
// empty check in the Lab test catches.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Lab, OutputIsTheSameWithOneAndTwoWorkers) {
    constexpr int rounds = 3;
    const auto jobs = lab_jobs(rounds, 2, 42);
    // A folder of this run's own: the same test of another build may run beside it.
    const testing::TempFolder folder;
    const std::filesystem::path& base = folder.path();
    // Each worker count writes its report into a subfolder named after that count, "1" or "2"; the
    // progress callback is ignored.
    for (int workers : {1, 2}) {
        const auto played = play_jobs(jobs, workers, [](std::size_t, std::size_t) {});
        ASSERT_TRUE(write_report(base / std::to_string(workers), played, rounds, 42));
    }
    // All four report files must be non-empty and identical byte for byte across the two runs.
    for (const char* file : {"games.csv", "report.md", "win_rate.svg", "shots_to_win.svg"}) {
        const std::string one = read_file(base / "1" / file);
        EXPECT_FALSE(one.empty()) << file;
        EXPECT_EQ(one, read_file(base / "2" / file)) << file;
    }
}

TEST(Lab, SeedsDifferByJobAndRepeatBySeed) {
    const auto jobs = lab_jobs(2, 3, 5);
    // Two rounds, each strength and three per pair give 2 × strength_count × 3 jobs.
    ASSERT_EQ(jobs.size(), 2u * strength_count * 3);
    EXPECT_NE(jobs[0].seed, jobs[1].seed);
    // The same arguments give the same seed again, and changing only the last argument from 5 to 6
    // changes the seed.
    EXPECT_EQ(jobs[4].seed, lab_jobs(2, 3, 5)[4].seed);
    EXPECT_NE(jobs[4].seed, lab_jobs(2, 3, 6)[4].seed);
}

}  // namespace
}  // namespace bublarium::lab
