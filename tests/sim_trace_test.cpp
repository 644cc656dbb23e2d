/*
 * Runs the built simulator through run_sim and checks its per-frame JSON trace: the order and
 * values of frame zero's fields, the shape of the slot list, how floats are printed, when scripted
 * mouse, key and close inputs take effect, the group-mark dump of key D, where a lost round's run
 * stops, and the optional cues field. Trace lines are read with small scanners (keys, items,
 * slots) built on json_field, which hold only for the flat, unescaped objects the trace writes.
 * Each run is its own process in its own temporary folder, so the tests share no state.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/grid.hpp"
#include "game/frame.hpp"
#include "ground/frame_counts.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"
#include "shooting/aiming.hpp"
#include "shooting/shot_velocity.hpp"
#include "tests/sim_runner.hpp"

namespace bublarium::testing {
namespace {

// Scripts sit under the BUBLARIUM_TEST_DATA folder given at build time;
// script_file("three_shots.txt") gives that folder followed by "/scripts/three_shots.txt".
std::string script_file(const std::string& name) { return std::string(BUBLARIUM_TEST_DATA) + "/scripts/" + name; }

// The top-level field names of one trace object, in order.
std::vector<std::string> keys(const std::string& object) {
    std::vector<std::string> names;
    int depth = 0;
    for (std::size_t i = 0; i < object.size(); ++i) {
        const char c = object[i];
        if (c == '"') {
            // A quote jumps straight to its closing quote, so braces and brackets inside strings
            // never change the depth; this holds only while strings carry no escaped quotes.
            const std::size_t end = object.find('"', i + 1);
            // Only a string at depth 1 followed directly by a colon is a key; string values and
            // the keys of nested objects are passed over.
            if (depth == 1 && object[end + 1] == ':') names.push_back(object.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return names;
}

// The items of a JSON array of numbers, booleans or flat arrays, as texts.
std::vector<std::string> items(const std::string& array) {
    std::vector<std::string> result;
    int depth = 0;
    // Scanning starts after the opening bracket and stops before the closing one, and only commas
    // outside nested arrays split, so "[[1,2],3]" gives "[1,2]" and "3".
    std::size_t start = 1;
    for (std::size_t i = 1; i + 1 < array.size(); ++i) {
        if (array[i] == '[') ++depth;
        if (array[i] == ']') --depth;
        if (array[i] == ',' && depth == 0) {
            result.push_back(array.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last item has no comma after it; "[]" has size 2 and gives no items.
    if (array.size() > 2) result.push_back(array.substr(start, array.size() - 1 - start));
    return result;
}

// Each slot is itself a flat array, so it is split again; judging by the tests below, item 0 is
// the slot's number and items 1 and 2 its x and y.
std::vector<std::vector<std::string>> slots(const std::string& object) {
    std::vector<std::vector<std::string>> result;
    for (const std::string& slot : items(json_field(object, "slots"))) result.push_back(items(slot));
    return result;
}

// A fresh State with only the cannon placed, so aim_angle sees the same starting geometry the
// simulator had.
State cannon_state() {
    State s;
    place_cannon(s, window_size);
    return s;
}

// strtof reads the text as a float, not a double, so equality checks compare against the
// simulator's own float values.
float traced_float(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

TEST(SimTrace, FieldsComeInTheirOrder) {
    // One frame keeps the trace to a single line; the whole key list is compared, so a missing,
    // extra or reordered field fails.
    const SimRun run = run_sim({"--frames", "1"});
    ASSERT_EQ(run.trace.size(), 1u);
    const std::vector<std::string> expected = {
        "frame",
        "title",
        "k",
        "score",
        "bonus",
        "kul_do_opadania",
        "kule_reg",
        "poz_belki",
        "points",
        "liczba_kolorow",
        "c",
        "bezczynny",
        "bezczynny_wygrana",
        "bezczynny_przegrana",
        "wyj_e",
        "belka_y",
        "ruchx",
        "ruchy",
        "czas",
        "stan",
        "ruch",
        "kolizja",
        "animacja",
        "przenikanie",
        "opuszczanie",
        "aktualizacja_parowania",
        "koniec_gry",
        "wygrana",
        "przegrana",
        "wygrana_potwierdzenie",
        "przegrana_potwierdzenie",
        "pause",
        "kontynuacja",
        "pozx",
        "pozy",
        "slots",
    };
    EXPECT_EQ(keys(run.trace[0]), expected);
}

TEST(SimTrace, FrameZeroOfRoundOneHasTheRoundBuilt) {
    const SimRun run = run_sim({"--frames", "1"});
    ASSERT_EQ(run.trace.size(), 1u);
    const std::string& line = run.trace[0];
    // Values are compared as raw JSON text, so the title keeps its quotes and booleans are the
    // words true and false.
    const std::pair<const char*, const char*> fields[] = {
        {"frame", "0"},
        {"title", "\"Bublarium 2020      Runda: 1               ->138\""},
        {"k", "150"},
        {"points", "138"},
        {"score", "0"},
        {"bonus", "0"},
        {"kul_do_opadania", "6"},
        {"kule_reg", "6"},
        {"poz_belki", "7"},
        {"liczba_kolorow", "2"},
        {"bezczynny", "1"},
        {"bezczynny_wygrana", "0"},
        {"bezczynny_przegrana", "0"},
        {"wyj_e", "1"},
        {"belka_y", "7"},
        {"ruchx", "0"},
        {"ruchy", "0"},
        {"czas", "0"},
        {"ruch", "false"},
        {"kolizja", "true"},
        {"koniec_gry", "false"},
        {"wygrana", "false"},
        {"przegrana", "false"},
        {"pause", "false"},
        {"kontynuacja", "false"},
    };
    for (const auto& [name, value] : fields) EXPECT_EQ(json_field(line, name), value) << name;
    EXPECT_EQ(items(json_field(line, "pozx")).size(), 10u);
    EXPECT_EQ(items(json_field(line, "pozy")).size(), 10u);
}

TEST(SimTrace, SlotsRunFromOneToTheNextBallThenTheShot) {
    const SimRun first = run_sim({"--frames", "1"});
    ASSERT_EQ(first.trace.size(), 1u);
    const auto frame_zero = slots(first.trace[0]);
    // With k at 150 there are k + 2 = 152 slots: numbers 1 to 151, then the shot slot, whose
    // number is 500.
    ASSERT_EQ(frame_zero.size(), 152u);
    const std::vector<std::string> row_zero_first = {"1", "55", "24", "true", "12", "3"};
    EXPECT_EQ(std::vector<std::string>(frame_zero[0].begin(), frame_zero[0].begin() + 6), row_zero_first);
    const std::vector<std::string> next_ball = {"151", "13", "330", "true", "12", "3", "0", "0"};
    EXPECT_EQ(std::vector<std::string>(frame_zero[150].begin(), frame_zero[150].begin() + 8), next_ball);
    const std::vector<std::string> shot = {"500", "175", "330", "true", "12", "3", "0", "0"};
    EXPECT_EQ(std::vector<std::string>(frame_zero[151].begin(), frame_zero[151].begin() + 8), shot);

    const SimRun shots = run_sim({"--frames", "400", "--script", script_file("three_shots.txt")});
    ASSERT_EQ(shots.trace.size(), 400u);
    // The shots must land so that k grows and the invariant below is checked on lines with more
    // slots than frame zero.
    EXPECT_GT(json_int(shots.trace.back(), "k"), 150) << "the shots must land";
    for (const std::string& line : shots.trace) {
        const auto all = slots(line);
        const long long k = json_int(line, "k");
        // In every line: k + 2 slots, numbered 1 to k + 1 in order, the last one numbered 500, and
        // nine items in each.
        ASSERT_EQ(static_cast<long long>(all.size()), k + 2) << line;
        for (long long i = 1; i <= k + 1; ++i) ASSERT_EQ(all[i - 1][0], std::to_string(i));
        EXPECT_EQ(all.back()[0], "500");
        for (const auto& slot : all) ASSERT_EQ(slot.size(), 9u);
    }
}

TEST(SimTrace, FloatsReadBackAsTheSameFloats) {
    const SimRun run = run_sim({"--frames", "400", "--script", script_file("three_shots.txt")});
    ASSERT_EQ(run.trace.size(), 400u);
    for (const std::string& line : run.trace) {
        std::vector<std::string> floats;
        // Every float the trace writes: five scalar fields, each item of pozx and pozy, and each
        // slot's x and y.
        for (const char* name : {"belka_y", "ruchx", "ruchy", "czas", "stan"}) floats.push_back(json_field(line, name));
        for (const char* name : {"pozx", "pozy"}) {
            for (const std::string& value : items(json_field(line, name))) floats.push_back(value);
        }
        for (const auto& slot : slots(line)) floats.insert(floats.end(), {slot[1], slot[2]});
        for (const std::string& text : floats) {
            char shortest[32];
            // The trace must print each float exactly as "%.9g" does, nine significant digits with
            // trailing zeros dropped, which read back to the same float; 175 prints as "175".
            std::snprintf(shortest, sizeof shortest, "%.9g", static_cast<double>(traced_float(text)));
            ASSERT_EQ(text, shortest);
        }
    }
    // The shot requested in frame 1 is launched in frame 2 with the velocity of the aim at (100, 200).
    const Step step = shot_step(aim_angle(cannon_state(), 100, 200), 6);
    EXPECT_EQ(traced_float(json_field(run.trace[1], "ruchx")), 0.0f);
    EXPECT_EQ(traced_float(json_field(run.trace[2], "ruchx")), step.x);
    EXPECT_EQ(traced_float(json_field(run.trace[2], "ruchy")), step.y);
}

TEST(SimTrace, MouseLinesAimFromTheirFrameOn) {
    // Both mouse lines fall in frame 3 and the later one is the one seen, so the aim at (300, 300)
    // never shows in the trace.
    const SimRun run = run_sim({"--frames", "5"}, "3 mouse 300 300\n3 mouse 100 200\n");
    ASSERT_EQ(run.trace.size(), 5u);
    const State cannon = cannon_state();
    // Until the first mouse line the aim is that for a point straight above the cannon.
    const float before = aim_angle(cannon, cannon_x, 0);
    const float after = aim_angle(cannon, 100, 200);
    const float expected[] = {before, before, before, after, after};
    for (int f = 0; f < 5; ++f) {
        EXPECT_EQ(traced_float(json_field(run.trace[f], "stan")), expected[f]) << "frame " << f;
    }
}

TEST(SimTrace, CloseEndsTheRunAndDropsTheInputsQueuedBehindIt) {
    struct Case {
        const char* input;
        const char* field;  // the field the input changes when it is handled ("" for the standard output)
        const char* handled;
    };
    const Case cases[] = {
        {"key P", "pause", "true"},
        {"press right", "ruch", "true"},
        {"key Escape", "kontynuacja", "true"},
        {"key D", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const std::string input = std::string("2 ") + c.input + "\n";
        // The same input is sent at frame 2 once behind a close and once alone; with the close,
        // the run ends after frames 0 to 2 with status 0, and neither the queued input nor the key
        // P at frame 4 is ever handled.
        const SimRun closed = run_sim({"--frames", "10"}, "2 close\n" + input + "4 key P\n");
        const SimRun open = run_sim({"--frames", "10"}, input);
        EXPECT_EQ(closed.status, 0);
        ASSERT_EQ(closed.trace.size(), 3u);
        ASSERT_EQ(open.trace.size(), 10u);
        // Key D changes no trace field, only what is printed, so standard output is compared
        // instead.
        if (*c.field == '\0') {
            EXPECT_EQ(closed.out, "");
            EXPECT_NE(open.out, "");
        } else {
            EXPECT_NE(json_field(closed.trace[2], c.field), c.handled);
            EXPECT_EQ(json_field(open.trace[2], c.field), c.handled);
        }
    }
}

TEST(SimTrace, EscapeSetsKontynuacjaAndTheRoundGoesOn) {
    const SimRun plain = run_sim({"--frames", "8"});
    const SimRun escaped = run_sim({"--frames", "8"}, "3 key Escape\n");
    EXPECT_EQ(escaped.status, 0);
    ASSERT_EQ(escaped.trace.size(), 8u);
    ASSERT_EQ(plain.trace.size(), 8u);
    for (std::size_t f = 0; f < 8; ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        // false in frames 0 to 2 and true from the Escape's frame 3 on.
        EXPECT_EQ(json_field(escaped.trace[f], "kontynuacja"), f >= 3 ? "true" : "false");
        for (const std::string& name : keys(plain.trace[f])) {
            // Any key press restarts the idle count.
            if (name == "kontynuacja" || name == "bezczynny") continue;
            EXPECT_EQ(json_field(escaped.trace[f], name), json_field(plain.trace[f], name)) << name;
        }
    }
}

TEST(SimTrace, KeyDPrintsTheGroupMarksAndNothingElse) {
    const SimRun run = run_sim({"--frames", "3"}, "1 key D\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    std::istringstream out(run.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    // An empty line, six pairs of rows, then one line each for slots 139 and 150.
    ASSERT_EQ(lines.size(), 15u) << run.out;
    EXPECT_EQ(lines[0], "");
    // Round 1 fills the twelve rows (slots 1..138); the pair from 139 holds only slots off the board.
    for (int pair = 0; pair < 6; ++pair) {
        const int i = 1 + row_pair_cells * pair;
        EXPECT_TRUE(std::regex_match(lines[1 + 2 * pair], std::regex("   ([0-5] ){11}   " + std::to_string(i))));
        EXPECT_TRUE(std::regex_match(lines[2 + 2 * pair],
                                     std::regex("  ([0-5] ){12}   " + std::to_string(i + even_row_cells))));
    }
    // Padding as wide as a row's marks: 3 spaces plus 11 marks of two characters is 25, and 2 plus
    // 12 times 2 is 26.
    EXPECT_EQ(lines[13], std::string(25, ' ') + "   139");
    EXPECT_EQ(lines[14], std::string(26, ' ') + "   150");
    EXPECT_EQ(run.out.back(), '\n');

    const SimRun twice = run_sim({"--frames", "3"}, "1 key D\n1 key D\n");
    // Two presses in one frame print the same dump twice, with nothing in between.
    EXPECT_EQ(twice.out, run.out + run.out);
}

TEST(SimTrace, RunEndsBeforeTheRoundMenuWouldOpen) {
    // Round 4 with this script loses, and the run stops by itself before the 2000 frames asked
    // for, with status 0.
    const SimRun run = run_sim({"--round", "4", "--frames", "2000", "--script", script_file("lost_round.txt")});
    EXPECT_EQ(run.status, 0);
    ASSERT_GE(run.trace.size(), 2u);
    ASSERT_LT(run.trace.size(), 2000u);
    const std::string& last = run.trace.back();
    // The last line is numbered one less than the count of lines, so no frame is missing from the
    // trace.
    EXPECT_EQ(json_int(last, "frame") + 1, static_cast<long long>(run.trace.size()));
    EXPECT_EQ(json_field(last, "przegrana"), "true");
    EXPECT_EQ(json_field(last, "przegrana_potwierdzenie"), "true");
    // The loss wait reaches loss_wait + 1 in the last frame, one more than in the frame before;
    // the run stops there rather than going on.
    EXPECT_EQ(json_int(last, "bezczynny_przegrana"), loss_wait + 1);
    EXPECT_EQ(json_int(run.trace[run.trace.size() - 2], "bezczynny_przegrana"), loss_wait);
}

// The count of one cue in a line traced with --cues; 0 when the frame did not have it.
long long cue(const std::string& object, const std::string& name) {
    // The cues field is a nested object, read with json_field as another flat object; a missing
    // cue gives an empty text and so 0.
    const std::string cues = json_field(object, "cues");
    const std::string count = json_field(cues, name);
    return count.empty() ? 0 : std::stoll(count);
}

TEST(SimTrace, CuesOfAStraightShotUpHearTheLandingAndEveryBallItPops) {
    // Aims at x 175, straight above the cannon, and fires at frame 5.
    const std::string script = "0 mouse 175 100\n5 press\n";
    const SimRun run = run_sim({"--round", "1", "--seed", "1", "--frames", "120", "--cues"}, script);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::size_t> landings;
    for (std::size_t f = 0; f < run.trace.size(); ++f) {
        // With --cues every frame has the field, even a frame with no cue.
        ASSERT_NE(json_field(run.trace[f], "cues"), "") << "frame " << f;
        if (cue(run.trace[f], "landing") != 0) landings.push_back(f);
    }
    ASSERT_EQ(landings.size(), 1u);
    const std::size_t landing = landings[0];
    EXPECT_EQ(cue(run.trace[landing], "landing"), 1);
    // A pop is a ball whose group mark turns to popping (4) in that frame.
    const std::vector<std::vector<std::string>> before = slots(run.trace[landing - 1]);
    const std::vector<std::vector<std::string>> after = slots(run.trace[landing]);
    long long popping = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
        // A slot counts as popping anew only if the frame before did not already hold the same
        // slot number with mark 4.
        const bool was_popping = i < before.size() && before[i][0] == after[i][0] && before[i][6] == "4";
        popping += after[i][6] == "4" && !was_popping;
    }
    EXPECT_GE(popping, 3);
    // The pop cue's count equals the balls that turned to popping in the landing frame, and no
    // other frame has any pop.
    EXPECT_EQ(cue(run.trace[landing], "pop"), popping);
    for (std::size_t f = 0; f < run.trace.size(); ++f) {
        if (f != landing) {
            EXPECT_EQ(cue(run.trace[f], "pop"), 0) << "frame " << f;
        }
    }
}

TEST(SimTrace, CuesAddTheirFieldAndChangeNothingElse) {
    const std::vector<std::string> args = {"--round", "4",        "--frames",
                                           "2000",    "--script", script_file("lost_round.txt")};
    const SimRun plain = run_sim(args);
    std::vector<std::string> with_cues_args = args;
    with_cues_args.push_back("--cues");
    const SimRun with_cues = run_sim(with_cues_args);
    ASSERT_EQ(plain.status, 0);
    ASSERT_EQ(with_cues.status, 0);
    EXPECT_EQ(with_cues.out, plain.out);
    ASSERT_EQ(with_cues.trace.size(), plain.trace.size());
    bool lost = false;
    for (std::size_t f = 0; f < plain.trace.size(); ++f) {
        const std::string& line = with_cues.trace[f];
        // Rebuilds the exact ending ,"cues":{...}} from the parsed value; cutting it off and
        // closing the object must give the plain line byte for byte.
        const std::string field = ",\"cues\":" + json_field(line, "cues") + "}";
        ASSERT_EQ(line.substr(line.size() - field.size()), field) << "the cues come last";
        EXPECT_EQ(line.substr(0, line.size() - field.size()) + "}", plain.trace[f]);
        lost = lost || cue(line, "loss") != 0;
    }
    EXPECT_TRUE(lost);
    // Without --cues no line has the field.
    EXPECT_EQ(json_field(plain.trace.back(), "cues"), "");
}

}  // namespace
}  // namespace bublarium::testing
