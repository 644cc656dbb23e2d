/*
 * Runs the bublarium-sim program through run_sim and checks its exit status, its standard error
 * and its JSON trace lines, one per kept frame. Argument and script errors must end the run with
 * one line naming the problem, checked through expect_refused. Defaults, --every sampling, --round
 * and round packs are checked through trace fields read with json_int and json_text. Some tests
 * first set up files in a TempFolder, and one starts the program through std::system so its
 * standard output goes to /dev/full.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/sim_runner.hpp"

namespace bublarium::testing {
namespace {

// This reads the frame field of each trace line in the order written, so a case can compare
// exactly which frames were kept.
std::vector<long long> traced_frames(const SimRun& run) {
    std::vector<long long> frames;
    for (const std::string& line : run.trace) frames.push_back(json_int(line, "frame"));
    return frames;
}

TEST(SimCommandLine, BadArgumentsStopWithOneLineAndStatusTwo) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> script;
        const char* names;  // the problem the message must name
    };
    // Script cases pass no arguments and give run_sim the script text. Their messages start with
    // the script line, such as :3: for the line after a comment and an empty line.
    const Case cases[] = {
        {{"--speed", "2"}, std::nullopt, "'--speed'"},
        {{"stray"}, std::nullopt, "'stray'"},
        {{"--frames", "10", "--round"}, std::nullopt, "--round needs a value"},
        {{"--round", "0"}, std::nullopt, "--round 0 is outside 1..24"},
        {{"--round", "25"}, std::nullopt, "--round 25 is outside 1..24"},
        {{"--round", "two"}, std::nullopt, "'two'"},
        {{"--seed", "7x"}, std::nullopt, "'7x'"},
        {{"--seed", "-1"}, std::nullopt, "'-1'"},
        {{"--frames", "-1"}, std::nullopt, "--frames -1 is negative"},
        {{"--frames", ""}, std::nullopt, "--frames needs a value, not an empty one"},
        {{"--frames", "1296001"}, std::nullopt, "--frames 1296001 is above 1296000"},
        {{"--every", "0"}, std::nullopt, "--every 0 is below 1"},
        {{"--every", "99999999999"}, std::nullopt, "--every 99999999999 is above 1296000"},
        {{"--script", ""}, std::nullopt, "--script needs a value, not an empty one"},
        {{"--script", "/no/such/script.txt"}, std::nullopt, "/no/such/script.txt"},
        {{"--trace", "/no/such/folder/trace.jsonl"}, std::nullopt, "/no/such/folder/trace.jsonl"},
        {{}, "5 jump", ":1: unknown input 'jump'"},
        {{}, "# aim\n\nfive close", ":3: frame 'five' is not a number"},
        {{}, "-1 close", ":1: frame -1 is negative"},
        {{}, "3 close\n2 close", ":2: frame 2 comes after frame 3"},
        {{}, "1 mouse 10", ":1: mouse needs two integers"},
        {{}, "1 mouse 10 2.5", ":1: mouse needs two integers"},
        {{}, "1 press thumb", ":1: unknown button 'thumb'"},
        {{}, "1 key", ":1: key needs a name"},
        {{}, "1 close now", ":1: unexpected 'now'"},
        {{}, "1", ":1: no input after the frame"},
    };
    for (const Case& c : cases) {
        expect_refused(run_sim(c.args, c.script), c.names);
    }
}

// Frames count from 0: 600 lines end at frame 599. Spelling out seed 1, round 1 and 600 frames
// must give the same trace, and seed 2 must give a different one.
TEST(SimCommandLine, DefaultsRunRoundOneForSixHundredFramesWithSeedOne) {
    const SimRun run = run_sim({});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.trace.size(), 600u);
    EXPECT_EQ(json_int(run.trace.back(), "frame"), 599);
    EXPECT_EQ(json_int(run.trace.back(), "wyj_e"), 1);
    EXPECT_EQ(run_sim({"--seed", "1", "--round", "1", "--frames", "600"}).trace, run.trace);
    EXPECT_NE(run_sim({"--seed", "2"}).trace, run.trace) << "the queue colours follow the seed";
}

TEST(SimCommandLine, EveryKeepsMultiplesAndTheFinalFrame) {
    struct Case {
        std::vector<std::string> args;
        std::vector<long long> frames;
    };
    // Frame 0, each multiple of --every, and the last frame are kept, each once. 10 frames every 4
    // keep 0, 4, 8 and 9. 9 frames end on 8, already a multiple. 5 frames every 100 keep 0 and 4,
    // and 0 frames keep none.
    const Case cases[] = {
        {{"--frames", "10", "--every", "4"}, {0, 4, 8, 9}}, {{"--frames", "9", "--every", "4"}, {0, 4, 8}},
        {{"--frames", "3", "--every", "1"}, {0, 1, 2}},     {{"--frames", "5", "--every", "100"}, {0, 4}},
        {{"--frames", "1", "--every", "7"}, {0}},           {{"--frames", "0"}, {}},
    };
    for (const Case& c : cases) {
        const SimRun run = run_sim(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(traced_frames(run), c.frames) << c.args[1] << " frames";
    }
}

TEST(SimCommandLine, TheSameFileAsScriptAndTraceIsRefusedBeforeItIsTouched) {
    const TempFolder folder;
    const std::filesystem::path script = folder.path() / "script.txt";
    const std::string text = "0 mouse 100 100\n5 close\n";
    std::ofstream(script) << text;
    std::filesystem::create_symlink(script, folder.path() / "link.txt");
    // The same file is spelt three ways: the plain path, a path through a . folder, and a symbolic
    // link. Each must be recognised as the script.
    const std::filesystem::path spellings[] = {script, folder.path() / "." / "script.txt", folder.path() / "link.txt"};
    for (const std::filesystem::path& trace : spellings) {
        const SimRun run = run_sim({"--script", script.string(), "--trace", trace.string()});
        SCOPED_TRACE(trace.string());
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find("--script and --trace name the same file"), std::string::npos) << run.err;
        // A single newline in standard error means the message is one line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
        // The script keeps its text, so the refusal came before anything was written to it.
        EXPECT_EQ(file_text(script), text);
    }
}

TEST(SimCommandLine, StandardOutputThatCannotBeWrittenIsAnError) {
    struct Case {
        const char* script;
        int status;
    };
    // Key D prints the group marks; without it the game prints nothing, so nothing can fail.
    const Case cases[] = {{"0 key D\n", 1}, {"0 mouse 100 100\n", 0}};
    for (const Case& c : cases) {
        const TempFolder folder;
        const std::filesystem::path script = folder.path() / "script.txt";
        const std::filesystem::path err = folder.path() / "err";
        std::ofstream(script) << c.script;
        // Writes to /dev/full always fail, so any printing fails. Standard error goes to a file,
        // and every path is quoted with shell_word.
        const std::string command = shell_word(BUBLARIUM_SIM) + " --frames 5 --script " + shell_word(script.string()) +
                                    " >/dev/full 2>" + shell_word(err.string());
        const int result = std::system(command.c_str());
        SCOPED_TRACE(c.script);
        // std::system returns a wait status, so WIFEXITED and WEXITSTATUS recover the exit code: 1
        // when key D printed and the write failed, 0 when nothing was printed.
        ASSERT_TRUE(WIFEXITED(result));
        EXPECT_EQ(WEXITSTATUS(result), c.status);
        const std::string text = file_text(err);
        if (c.status == 0) {
            EXPECT_EQ(text, "");
        } else {
            EXPECT_EQ(text, "bublarium-sim: writing standard output failed\n");
        }
    }
}

TEST(SimCommandLine, RoundIsChosenAsTheRoundMenuChoosesIt) {
    const SimRun run = run_sim({"--round", "5", "--frames", "1"});
    ASSERT_EQ(run.trace.size(), 1u);
    // Round 5 must start with the title, wyj_e 5 and kul_do_opadania 3 that the round menu gives
    // it.
    EXPECT_EQ(json_text(run.trace[0], "title"), "Bublarium 2020      Runda: 5               ->44");
    EXPECT_EQ(json_int(run.trace[0], "wyj_e"), 5);
    EXPECT_EQ(json_int(run.trace[0], "kul_do_opadania"), 3);
}

// Pack files in a folder of their own.
class PackFiles {
public:
    // Binary mode writes the text, including the × of pack rows, byte for byte. The files last as
    // long as this object and its folder_.
    std::string write(const std::string& name, const std::string& text) const {
        const std::filesystem::path path = folder_.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

private:
    TempFolder folder_;
};

TEST(SimCommandLine, APackThatDoesNotCheckOrLacksTheRoundStopsWithOneLine) {
    const PackFiles files;
    const std::string bad = files.write("bad.txt", "pack: P\nround: R\ncolours: 5\n0: 10×r 1X\n1: 12×r r\n");
    const std::string small = files.write("small.txt", "pack: P\nround: R\ncolours: 2\n0: 11×r\n");
    // An empty file gets .gone added, giving a path in an existing folder that names no file.
    const std::string missing = files.write("missing.txt", "") + ".gone";
    struct Case {
        std::vector<std::string> args;
        std::string names;
    };
    const Case cases[] = {
        {{"--rounds", bad}, bad + ":4:9: unknown cell \"1X\""},
        {{"--rounds", bad}, "(and 1 more: bublarium-rounds check lists them)"},
        {{"--rounds", small, "--round", "2"}, "--round 2 is outside the pack's rounds 1..1"},
        {{"--round", "2", "--rounds", small}, "--round 2 is outside the pack's rounds 1..1"},
        {{"--rounds", missing}, missing + ": cannot be read"},
        {{"--rounds"}, "--rounds needs a value"},
    };
    for (const Case& c : cases) {
        expect_refused(run_sim(c.args), c.names);
    }
}

TEST(SimCommandLine, APackRoundIsBuiltWithItsSettings) {
    const PackFiles files;
    // Round 2 of this pack sets colours 1 and bonus 2. Choosing it must carry both into the trace
    // fields liczba_kolorow and bonus.
    const std::string pack = files.write(
        "pack.txt", "pack: Moja\nround: Pierwsza\ncolours: 2\n0: 11×.\nround: Druga\ncolours: 1\nbonus: 2\n0: 11×1\n");
    const SimRun run = run_sim({"--rounds", pack, "--round", "2", "--frames", "1"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "") << "warnings do not stop a run";
    ASSERT_EQ(run.trace.size(), 1u);
    // The title is the game's own; the pack is named only in the window.
    EXPECT_EQ(json_text(run.trace[0], "title"), "Bublarium 2020      Runda: 2               ->11");
    EXPECT_EQ(json_int(run.trace[0], "bonus"), 2);
    EXPECT_EQ(json_int(run.trace[0], "liczba_kolorow"), 1);
}

}  // namespace
}  // namespace bublarium::testing
