// A replay from a stranger sets only what a game could hold: every start and main-menu change is checked
// against the values the game gives that field, its frames against the longest round, its file against
// the largest replay; a bad replay stops the simulator with one line and status 2, before any frame. What
// passes plays to its end quickly, whatever mix of such values it holds.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "board/round_catalogue.hpp"
#include "game/frame.hpp"
#include "game/start_round.hpp"
#include "ground/constants.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"
#include "ground/state_fields.hpp"
#include "history/field_bounds.hpp"
#include "history/replay_pack.hpp"
#include "history/replay_run.hpp"
#include "history/replay_text.hpp"
#include "kit/replay_host.hpp"
#include "tests/fixture.hpp"
#include "tests/in_bound_replay.hpp"
#include "tests/sim_runner.hpp"

namespace bublarium::testing {
namespace {

// The start lines follow the title on line 8; the body's lines follow "inputs".
std::string replay_text_with(const std::string& start, const std::string& body, const std::string& frames = "10",
                             int round = 1) {
    return "bublarium-replay 1\nprogram 1.0.0\nround " + std::to_string(round) +
           "\npack builtin\nseed 1\ndate 2026-12-17 10:31:05\n"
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

// A recording may start from, or a main menu change to, any state of a game: every state of random play in
// every round lies within the bounds.
TEST(ReplayBounds, EveryStateOfRandomPlayLiesWithin) {
    constexpr int checked_every = 7;
    long played = 0;
    for (int play = 0; play < 3 * round_count; ++play) {
        const int round = play % round_count + 1;
        State s = started_round(round);
        seed_random(static_cast<unsigned>(play * 7919));
        FakeHost host;
        kit::Bot player = random_player(static_cast<unsigned>(play));
        for (long frame_number = 0; host.round_menus == 0 && frame_number < 30000; ++frame_number) {
            host.play(player.decide(s, frame_number));
            frame(s, host);
            ++played;
            if (frame_number % checked_every != 0) continue;
            for_each_field(s, [&](const char* name, const auto&, auto) {
                ASSERT_EQ(field_out_of_bounds(s, name), std::nullopt)
                    << "round " << round << " frame " << frame_number << ": " << name;
            });
        }
        EXPECT_GT(host.round_menus, 0) << "round " << round << " never ended";
    }
    RecordProperty("frames", static_cast<int>(played));
}

TEST(ReplayBounds, AStartLineOutsideWhatAGameHoldsIsABadReplayNamingItsLineAndField) {
    struct Case {
        std::string start;
        const char* names;
    };
    const Case cases[] = {
        // Both once crashed the simulator: the flight indexes the slots by k.
        {"start pierwszy 0\nstart k 100000\n", "replay.txt:9: k holds a value outside the 150 to 498"},
        // Once read the next ball's colour past the slots: no game goes on past slot 498.
        {"start pierwszy 0\nstart k 499\n", "replay.txt:9: k holds a value outside the 150 to 498"},
        {"start pierwszy 0\nstart k -999999\n", "replay.txt:9: k holds a value outside"},
        // Once looped forever in the aim trace: a shot of speed 0 never leaves the cannon.
        {"start s 0\n", "replay.txt:8: s holds other values than the game's own"},
        {"start c 11\n", ":8: c holds"},
        {"start liczba_kolorow 0\n", ":8: liczba_kolorow holds"},
        {"start liczba_kolorow 6\n", ":8: liczba_kolorow holds a value outside the 1 to 5"},
        {"start wyj_e 26\n", ":8: wyj_e holds"},
        {"start menu_start -1\n", ":8: menu_start holds"},
        {"start score 2147483647\n", ":8: score holds"},
        {"start czas nan\n", ":8: czas holds"},
        {"start stan inf\n", ":8: stan holds"},
        {"start r 0 11\n", ":8: r holds"},
        {"start " + every("kolor", "11", slot_count) + "\n", ":8: kolor holds"},
        // Codes inside the range that the game never sets.
        {"start " + every("kolor", "8", slot_count) + "\n", ":8: kolor holds a code a game never gives it"},
        {"start " + every("specjal", "7", slot_count) + "\n", ":8: specjal holds a code a game never gives it"},
        {"start " + every("specjal", "-13", slot_count) + "\n", ":8: specjal holds a code"},
        {"start " + every("parowanie", "1", slot_count) + "\n", ":8: parowanie holds a code"},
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
                   "replay.txt:14: k holds a value outside the 150 to 498");
    expect_refused(run_replay_text(replay_text_with("", menu + "5 changed k 499\n")),
                   "replay.txt:14: k holds a value outside the 150 to 498");
    expect_refused(run_replay_text(replay_text_with("", menu + "5 changed s 7\n")), ":14: s holds");
}

TEST(ReplayBounds, ValuesAtTheBoundsPlay) {
    const SimRun run =
        run_replay_text(replay_text_with("start pierwszy 0\nstart k 498\nstart c 10\nstart wyj_e 25\n"
                                         "start liczba_kolorow 5\n",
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

// States within the bounds that no game holds at once, each of which once kept a frame from ending or read
// past the slots: they play every frame, quickly, and the loaded slot stays within the slots.
TEST(ReplayBounds, StatesNoGameHoldsAtOncePlayToTheirEndQuickly) {
    const std::string played_as_left = "start pierwszy 0\nstart koniec_gry 0\n";
    const std::string hanging_everywhere = "start " + every("laczenie", "3", slot_count) + "\n";
    const std::string shots = "30 press\n90 press\n150 press\n210 press\n";
    struct Case {
        const char* what;
        int round;
        std::string start;
        std::string body;
    };
    const Case cases[] = {
        {"every y at -700 and every kolor 0", 12,
         played_as_left + "start " + every("y", "-700", slot_count) + "\nstart " + every("kolor", "0", slot_count) +
             "\n",
         shots},
        {"the same hanging on the board", 12,
         played_as_left + hanging_everywhere + "start " + every("x", "100", slot_count) + "\nstart " +
             every("y", "-700", slot_count) + "\nstart " + every("kolor", "0", slot_count) + "\n",
         shots},
        // No draw gives colour 0: the redraw of the shot's colour never found one.
        {"a board of colour 0 and a shot of colour 3", 12,
         played_as_left + hanging_everywhere + "start " + every("x", "100", slot_count) + "\nstart " +
             every("y", "100", slot_count - 1) + " 330\nstart " + every("kolor", "0", slot_count - 1) + " 3\n",
         shots},
        // Every ball lies at the cannon: the landing scan landed the resting shot again and again.
        {"every ball at the cannon", 3,
         played_as_left + hanging_everywhere + "start " + every("x", "175", slot_count) + "\nstart " +
             every("y", "330", slot_count) + "\nstart ruch 1\nstart k 350\n",
         shots},
        // A round over with a shot loaded and every slot used: the lost shots loaded balls past the slots.
        {"shots after the last slot", 5,
         "start pierwszy 0\nstart k 498\nstart " + every("kula", "1", slot_count) + "\n" + hanging_everywhere, shots},
        // The shot slot falls and leaves the field at every frame it comes back.
        {"a falling shot slot", 7,
         played_as_left + "start k 490\nstart " + every("laczenie", "3", slot_count - 1) + " 1\nstart " +
             every("kolor", "2", slot_count) + "\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto start = std::chrono::steady_clock::now();
        const SimRun run = run_replay_text(replay_text_with(c.start, c.body, "600", c.round));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(run.status, 3) << run.err;  // it plays, and its made-up fingerprint differs
        EXPECT_NE(run.err.find("replay differs"), std::string::npos) << run.err;
        EXPECT_LT(took, std::chrono::seconds(10));
        ASSERT_FALSE(run.trace.empty());
        for (const std::string& frame : run.trace) {
            ASSERT_LE(json_int(frame, "k"), last_loaded_slot) << frame.substr(0, 40);
        }
    }
}

// The tester's probe: thousands of random replays whose every line lies within the bounds, played
// headless; each ends within its frames with the loaded slot within the slots.
TEST(ReplayBounds, ThousandsOfRandomReplaysWithinTheBoundsEachEndWithinTheirFrames) {
    constexpr int replays = 2700;
    // The game's prints ("zly kolor" for every ball of colour 0, in every frame) would flood the log.
    std::streambuf* const shown = std::cout.rdbuf(nullptr);
    long long frames = 0;
    for (int seed = 0; seed < replays; ++seed) {
        std::mt19937 random(static_cast<unsigned>(seed));
        auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        std::istringstream text(in_bound_replay(pick));
        Replay replay;
        try {
            replay = parse_replay(text, "random");
        } catch (const ReplayError& error) {
            std::cout.rdbuf(shown);
            FAIL() << "seed " << seed << ": " << error.what();
        }
        const RoundPack rounds = replay_rounds(replay);
        State s;
        ReplayRun run(replay, s);
        kit::ReplayHost host(run, rounds);
        while (!run.over(host)) {
            frame(s, host, run.take_input());
            run.end_frame();
            ++frames;
            if (s.k < first_loaded_slot || s.k > last_loaded_slot) {
                std::cout.rdbuf(shown);
                FAIL() << "seed " << seed << ": k " << s.k << " after frame " << run.next_frame() - 1;
            }
        }
    }
    std::cout.rdbuf(shown);
    RecordProperty("frames", static_cast<int>(frames));
    EXPECT_GT(frames, replays * 30LL);
}

}  // namespace
}  // namespace bublarium::testing
