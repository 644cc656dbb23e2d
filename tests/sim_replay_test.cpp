// bublarium-sim --replay: a recorded game runs to its recorded state (status 0), a changed one names where
// it starts to differ (status 3), and a file that is not a replay stops with one line (status 2).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "board/built_in_pack_text.hpp"
#include "board/round_pack.hpp"
#include "game/start_round.hpp"
#include "tests/sim_runner.hpp"
#include "tests/window_session.hpp"

namespace bublarium::testing {
namespace {

// A short game of round 2 as its replay file reads: shots, a pause, the main menu resumed with Escape.
const std::string& recorded() {
    // The static initialiser builds this once per test process, and every test shares it.
    // random_player(1) plays round 2 for 400 frames. Escape at frame 100 opens the main menu,
    // whose handler sets kontynuacja false, and P is pressed at frames 150 and 170. The text is
    // the first file in the replay folder.
    static const std::string text = [] {
        WindowSession w;
        choose_round(w.s, 2);
        kit::Bot player = random_player(1);
        w.window.on_main_menu = [](State& s) { s.kontynuacja = false; };
        w.run(400, [&](long long f) {
            if (f == 100) w.window.key(Key::Escape);
            if (f == 150 || f == 170) w.window.key(Key::P);
            w.window.play(player.decide(w.s, f));
        });
        return file_text(w.replay_folder() + "/" + w.replay_files().at(0));
    }();
    return text;
}

// The text with the first line that starts with `start` replaced (removed when `line` is empty).
std::string with_line(const std::string& start, const std::string& line) {
    const std::string& text = recorded();
    // rfind(start, 0) == 0 tests whether the text begins with start. Otherwise the match after a
    // newline is used, and + 1 steps past that newline.
    const std::size_t at = text.rfind(start, 0) == 0 ? 0 : text.find("\n" + start) + 1;
    // end lies just past the line's own newline, so the lines on either side stay whole.
    const std::size_t end = text.find('\n', at) + 1;
    // A non-empty replacement gets its newline back. An empty one removes the line.
    return text.substr(0, at) + (line.empty() ? "" : line + "\n") + text.substr(end);
}

SimRun run_replay(const std::string& text, std::vector<std::string> args = {}) {
    const TempFolder folder;
    const std::string path = (folder.path() / "replay.txt").string();
    // Binary mode keeps bytes such as \r unchanged. --replay and its path go in front of any extra
    // arguments.
    std::ofstream(path, std::ios::binary) << text;
    args.insert(args.begin(), {"--replay", path});
    return run_sim(args);
}

TEST(SimReplay, ARecordedGameMatchesItsRecording) {
    const SimRun run = run_replay(recorded());
    EXPECT_EQ(run.status, 0) << run.err;
    // On a match, standard error carries a summary naming the round, the 400 frames and the result
    // przerwana.
    EXPECT_NE(run.err.find("replay matches its recording: round 2, 400 frames, przerwana"), std::string::npos)
        << run.err;
    ASSERT_EQ(run.trace.size(), 400u);
    EXPECT_EQ(json_int(run.trace.back(), "frame"), 399);
    EXPECT_EQ(json_field(run.trace.back(), "kontynuacja"), "false") << "the menu's resume travelled";
    // Over frames 0..399, --every 100 keeps 0, 100, 200, 300 and 399.
    const SimRun every = run_replay(recorded(), {"--every", "100", "--cues"});
    EXPECT_EQ(every.status, 0) << every.err;
    ASSERT_EQ(every.trace.size(), 5u) << "0, 100, 200, 300 and the last";
    EXPECT_NE(json_field(every.trace.back(), "cues"), "") << "--cues works with --replay as without";
}

TEST(SimReplay, AChangedGameSaysWhereItStartsToDiffer) {
    std::string missed_shot = recorded();
    // This finds the first line ending in press and erases all of it. press + 7 - line reaches
    // from the line start past the seven characters of " press\n", so one recorded press never
    // happens.
    const std::size_t press = missed_shot.find(" press\n");
    const std::size_t line = missed_shot.rfind('\n', press) + 1;
    missed_shot.erase(line, press + 7 - line);
    // The trace path given here must appear in the message, which stays one line.
    const SimRun run = run_replay(missed_shot, {"--trace", "/dev/null"});
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_NE(run.err.find("replay differs from its recording: first in the state after frame "), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("the trace /dev/null shows frames"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);

    // A fingerprint of the right form but another value changes only the final state, so the
    // message names frame 399, the last of 400.
    const SimRun wrong_end = run_replay(with_line("fingerprint ", "fingerprint 0123456789abcdef"));
    EXPECT_EQ(wrong_end.status, 3);
    EXPECT_NE(wrong_end.err.find("in the final state after frame 399"), std::string::npos) << wrong_end.err;
}

TEST(SimReplay, BadFilesStopWithOneLineAndStatusTwo) {
    struct Case {
        std::string text;
        const char* names;
    };
    std::string cut = recorded();
    // Halving the text and cutting back to its last newline leaves whole lines but no end line.
    cut.resize(cut.size() / 2);
    cut.resize(cut.rfind('\n') + 1);
    // Each case changes one line of an otherwise valid recording through with_line, so only the
    // named problem stops it. Inputs added before end use frame 399, the last recorded, unless the
    // frame itself is the problem.
    const Case cases[] = {
        {"", "not a replay (it is empty)"},
        {"hello\n", ":1: not a replay: it must start with 'bublarium-replay 1'"},
        {with_line("bublarium-replay", "bublarium-replay 2"), ":1: replay format 2, this game reads format 1"},
        {with_line("round ", "round 25"), "unknown round 25"},
        {with_line("round ", "round two"), "round 'two' is not a number"},
        {with_line("pack ", "pack mine"), "'inputs' before a 'pack_fingerprint' line"},
        {with_line("pack ", "pack builtin\npack_fingerprint 0123456789abcdef"),
         "a 'pack_fingerprint' line for the built-in rounds"},
        {with_line("pack ", "pack /no/such/pack.txt\npack_fingerprint 0123456789abcdef"),
         "the round pack '/no/such/pack.txt' of this replay does not check: /no/such/pack.txt: cannot be read"},
        {with_line("seed ", ""), "'inputs' before a 'seed' line"},
        {with_line("seed ", "seed -4"), "seed '-4' is not a whole number"},
        {with_line("frames ", "frames 0"), "frames '0' is not a count"},
        {with_line("result ", "result remis"), "unknown result 'remis'"},
        {with_line("program ", "program 1.0.0\r\r"), "the 'program' line holds a control character"},
        {with_line("title ", "title Runda:\t3"), "the 'title' line holds a control character"},
        {with_line("fingerprint ", "fingerprint 12"), "fingerprint '12' is not 16 hexadecimal digits"},
        {with_line("date ", "round 3"), "a second 'round' line"},
        {with_line("date ", "speed 3"), "unknown header line 'speed'"},
        {with_line("title ", "start nope 1"), "no field of the game is called 'nope'"},
        {with_line("title ", "start wybor_lvl 1 0"), "wybor_lvl needs 25 values"},
        {with_line("title ", "start pause yes"), "pause cannot hold 'yes'"},
        {with_line("end", ""), "cut short: no 'end' line"},
        {cut, "cut short"},
        {with_line("end", "end\n5 press"), "a line after 'end'"},
        {with_line("end", "400 press\nend"), "frame 400 is past the 400 frames recorded"},
        {with_line("end", "3 press\nend"), "frame 3 comes after frame"},
        {with_line("end", "399 jump\nend"), "unknown input 'jump'"},
        {with_line("end", "399 pointer 5\nend"), "pointer needs two integers"},
        {with_line("end", "399 menu\nend"), "more menu lines in frame 399 than Escape keys"},
        {with_line("end", "399 changed pause 1\nend"), "'changed' without a 'menu' line of frame 399"},
        {with_line("end", "399 check xyz\nend"), "check needs a fingerprint"},
    };
    for (const Case& c : cases) {
        expect_refused(run_replay(c.text), c.names);
    }
}

// A replay names its pack file with the fingerprint of its text; played back, the pack must be the same.
TEST(SimReplay, APackReplayPlaysWithItsPackAndAChangedPackIsABadReplay) {
    // The pack file holds the built-in pack text. The replay names it together with the
    // fingerprint read_round_pack gives that text, written as 16 zero-padded hex digits.
    const TempFolder folder;
    const std::string pack = (folder.path() / "moje.txt").string();
    const std::string text(built_in_pack_text());
    std::ofstream(pack, std::ios::binary) << text;
    char fingerprint[17];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx",
                  static_cast<unsigned long long>(read_round_pack(text).fingerprint));
    const std::string replay = with_line("pack ", "pack " + pack + "\npack_fingerprint " + fingerprint);

    const SimRun same = run_replay(replay);
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.trace.size(), 400u);

    // Appending a line changes the text and so its fingerprint. The replay is then refused with
    // status 2 before any frame is traced.
    std::ofstream(pack, std::ios::binary | std::ios::app) << "# changed\n";
    const SimRun changed = run_replay(replay);
    EXPECT_EQ(changed.status, 2);
    EXPECT_NE(changed.err.find("the round pack '" + pack + "' of this replay has changed since the round was recorded"),
              std::string::npos)
        << changed.err;
    EXPECT_TRUE(changed.trace.empty());

    // --rounds is refused alongside --replay, because the replay already names its pack.
    const SimRun with_rounds = run_replay(replay, {"--rounds", pack});
    EXPECT_EQ(with_rounds.status, 2);
    EXPECT_NE(with_rounds.err.find("--rounds cannot be given with --replay"), std::string::npos) << with_rounds.err;
}

TEST(SimReplay, TheReplayHoldsRoundSeedInputsAndLength) {
    // The replay itself holds the round, seed, inputs and length, so each of these options is
    // refused with status 2 and no trace. Making option a std::string lets option + text build the
    // expected message.
    for (const std::string option : {"--round", "--seed", "--script", "--frames"}) {
        const SimRun run = run_replay(recorded(), {option, "1"});
        EXPECT_EQ(run.status, 2) << option;
        EXPECT_NE(run.err.find(option + " cannot be given with --replay"), std::string::npos) << run.err;
        EXPECT_TRUE(run.trace.empty());
    }
    // A replay path that cannot be read is a status-2 error that names the path.
    const SimRun missing = run_sim({"--replay", "/no/such/replay.txt"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("cannot read replay '/no/such/replay.txt'"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace bublarium::testing
