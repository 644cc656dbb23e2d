// A replay from a stranger sets only what a game could hold: every start and main-menu change is checked
// against the values the game gives that field, its frames against the longest round, its file against
// the largest replay; a bad replay stops the simulator with one line and status 2, before any frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "board/round_catalogue.hpp"
#include "game/start_round.hpp"
#include "ground/state.hpp"
#include "ground/state_fields.hpp"
#include "history/field_bounds.hpp"
#include "history/replay_text.hpp"
#include "tests/sim_runner.hpp"

namespace bublarium::testing {
namespace {

// The start lines follow the title on line 8; the body's lines follow "inputs".
std::string replay_text_with(const std::string& start, const std::string& body, const std::string& frames = "10") {
    return "bublarium-replay 1\nprogram 1.0.0\nround 1\npack builtin\nseed 1\ndate 2026-12-17 10:31:05\n"
           "title bublarium\n" +
           start + "frames " + frames + "\nresult przerwana\nfingerprint 0123456789abcdef\ninputs\n" + body + "end\n";
}

SimRun run_replay_text(const std::string& text) {
    const TempFolder folder;
    const std::string path = (folder.path() / "replay.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    return run_sim({"--replay", path});
}

std::string every(const std::string& field, const std::string& value, int count) {
    std::string line = field;
    for (int i = 0; i < count; ++i) line += " " + value;
    return line;
}

TEST(ReplayBounds, EveryFieldHasBoundsOrIsABoolean) {
    const State s;
    for_each_field(s, [](const char* name, const auto&, auto) { EXPECT_TRUE(field_bounded(name)) << name; });
}

// The states a game starts a round from lie within the bounds, so a real recording's start lines pass.
TEST(ReplayBounds, ANewGameAndEveryBuiltRoundLieWithin) {
    for (int round = 1; round <= round_count; ++round) {
        State s = started_round(round);
        for_each_field(s, [&s](const char* name, const auto&, auto) {
            EXPECT_EQ(field_out_of_bounds(s, name), std::nullopt) << name;
        });
        build_round(s, built_in_pack());
        for_each_field(s, [&s, round](const char* name, const auto&, auto) {
            EXPECT_EQ(field_out_of_bounds(s, name), std::nullopt) << "round " << round << ": " << name;
        });
    }
}

TEST(ReplayBounds, AStartLineOutsideWhatAGameHoldsIsABadReplayNamingItsLineAndField) {
    struct Case {
        std::string start;
        const char* names;
    };
    const Case cases[] = {
        // Both once crashed the simulator: the flight indexes the slots by k.
        {"start pierwszy 0\nstart k 100000\n", "replay.txt:9: k holds a value outside the 150 to 499"},
        {"start pierwszy 0\nstart k -999999\n", "replay.txt:9: k holds a value outside"},
        // Once looped forever in the aim trace: a shot of speed 0 never leaves the cannon.
        {"start s 0\n", "replay.txt:8: s holds other values than the game's own"},
        {"start c 11\n", ":8: c holds"},
        {"start liczba_kolorow 0\n", ":8: liczba_kolorow holds"},
        {"start wyj_e 26\n", ":8: wyj_e holds"},
        {"start menu_start -1\n", ":8: menu_start holds"},
        {"start score 2147483647\n", ":8: score holds"},
        {"start czas nan\n", ":8: czas holds"},
        {"start stan inf\n", ":8: stan holds"},
        {"start r 0 11\n", ":8: r holds"},
        {"start " + every("kolor", "11", slot_count) + "\n", ":8: kolor holds"},
        {"start " + every("x", "1e30", slot_count) + "\n", ":8: x holds"},
        {"start " + every("z", "-1", slot_count) + "\n", ":8: z holds"},
    };
    for (const Case& c : cases) {
        expect_refused(run_replay_text(replay_text_with(c.start, "")), c.names);
    }
}

TEST(ReplayBounds, AMainMenuChangeOutsideWhatAGameHoldsIsABadReplay) {
    const std::string menu = "5 key Escape\n5 menu\n";
    expect_refused(run_replay_text(replay_text_with("", menu + "5 changed k 100000\n")),
                   "replay.txt:14: k holds a value outside the 150 to 499");
    expect_refused(run_replay_text(replay_text_with("", menu + "5 changed s 7\n")), ":14: s holds");
}

TEST(ReplayBounds, ValuesAtTheBoundsPlay) {
    const SimRun run = run_replay_text(replay_text_with("start pierwszy 0\nstart k 499\nstart c 10\nstart wyj_e 25\n",
                                                        "5 key Escape\n5 menu\n"
                                                        "5 changed menu_pos -3\n"));
    EXPECT_EQ(run.status, 3) << run.err;  // it plays, and its made-up fingerprint differs
    EXPECT_FALSE(run.trace.empty());
}

TEST(ReplayBounds, FramesBeyondTheLongestRoundAreABadReplay) {
    std::istringstream longest(replay_text_with("", "", std::to_string(most_replay_frames)));
    EXPECT_EQ(parse_replay(longest, "r").frames, most_replay_frames);
    expect_refused(run_replay_text(replay_text_with("", "", std::to_string(most_replay_frames + 1))),
                   "replay.txt:8: frames " + std::to_string(most_replay_frames + 1) + " is more than a round");
    expect_refused(run_replay_text(replay_text_with("", "", "1000000000")), "is more than a round is played");
}

TEST(ReplayBounds, AFileLargerThanAnyReplayIsRefusedBeforeItIsRead) {
    const TempFolder folder;
    const std::string path = (folder.path() / "huge.txt").string();
    std::ofstream(path) << replay_text_with("", "");
    std::filesystem::resize_file(path, largest_replay_bytes + 1);
    expect_refused(run_sim({"--replay", path}),
                   "huge.txt: " + std::to_string(largest_replay_bytes + 1) + " bytes, more than a replay holds");
}

}  // namespace
}  // namespace bublarium::testing
