// Packs, replays, scripts and the player's files come from strangers: a file too large for any real one is
// refused before it is read, and anything but a regular file at once; a pack's errors stop at a bounded
// count, within a line too; a replay's pack is named as the replay wrote it and never quoted; what is
// printed of a stranger's file is cleaned of control characters; and a replay header is written so that it
// reads back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "board/round_pack.hpp"
#include "files/file_report.hpp"
#include "game/input_script.hpp"
#include "ground/catalogues.hpp"
#include "history/records_file.hpp"
#include "history/replay_folder.hpp"
#include "history/replay_text.hpp"
#include "history/round_history.hpp"
#include "menus/progress_file.hpp"
#include "screens/settings_file.hpp"
#include "tests/sim_runner.hpp"

namespace bublarium::testing {
namespace {

constexpr long long fifty_megabytes = 50LL * 1024 * 1024;
constexpr long long gigabyte = 1024LL * 1024 * 1024;
// Far above what any of these inputs takes now, and far below what they took when they grew without bound.
constexpr double most_seconds = 10;

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A file of `bytes` that takes no room on the disk: it reads as zeros after `start`.
std::string sparse_file(const std::filesystem::path& path, long long bytes, const std::string& start = "") {
    std::ofstream(path, std::ios::binary) << start;
    std::filesystem::resize_file(path, static_cast<std::uintmax_t>(bytes));
    return path.string();
}

std::string fifo(const std::filesystem::path& path) {
    ::mkfifo(path.c_str(), 0600);
    return path.string();
}

std::string replay_text_titled(const std::string& title) {
    return "bublarium-replay 1\nprogram 1.0.0\nround 1\npack builtin\nseed 1\ndate 2026-12-17 10:31:05\ntitle " +
           title + "\nframes 10\nresult przerwana\nfingerprint 0123456789abcdef\ninputs\n0 press\nend\n";
}

std::string builtin_replay_with_pack(const std::string& pack) {
    return "bublarium-replay 1\nprogram 1.0.0\nround 1\npack " + pack +
           "\npack_fingerprint 0123456789abcdef\nseed 1\ndate 2026-12-17 10:31:05\ntitle bublarium\nframes 10\n"
           "result przerwana\nfingerprint 0123456789abcdef\ninputs\nend\n";
}

SimRun run_replay_text(const TempFolder& folder, const std::string& text) {
    const std::string path = (folder.path() / "replay.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    return run_sim({"--replay", path});
}

TEST(StrangerFiles, A50MegabytePackIsRefusedWithOneLine) {
    const TempFolder folder;
    const std::string path = (folder.path() / "huge.txt").string();
    {
        std::ofstream pack(path, std::ios::binary);
        const std::string bad_line = "not a setting\n";
        for (long long written = 0; written < fifty_megabytes; written += static_cast<long long>(bad_line.size())) {
            pack << bad_line;
        }
    }
    const PackReading reading = read_round_pack_file(path);
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0].line, 0);
    EXPECT_NE(reading.problems[0].what.find("bytes, more than a round pack holds (at most " +
                                            std::to_string(largest_pack_bytes) + ")"),
              std::string::npos)
        << reading.problems[0].what;

    expect_refused(run_sim({"--rounds", path}), path + ": ");
}

TEST(StrangerFiles, APackStopsListingErrorsAfterTheBound) {
    std::string text = "pack: P\n";
    for (int n = 0; n < 10 * most_pack_errors; ++n) text += "not a setting\n";
    const std::vector<PackProblem> errors = read_round_pack(text).errors();
    // The bound, the line that says the reading stopped, and the pack's want of a round.
    ASSERT_EQ(errors.size(), static_cast<std::size_t>(most_pack_errors + 2));
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const PackProblem& p) {
                                return p.what == "more than " + std::to_string(most_pack_errors) +
                                                     " errors: the rest of the pack is not read";
                            }),
              1);
}

// Once a replay naming /etc/passwd made the simulator print that file's first line.
TEST(StrangerFiles, AReplaysPackThatIsNoPackIsNamedAndNeverQuoted) {
    const TempFolder folder;
    const std::string other = (folder.path() / "passwd").string();
    std::ofstream(other) << "root:x:0:0:root:/root:/bin/bash\n";
    const SimRun not_pack = run_replay_text(folder, builtin_replay_with_pack(other));
    expect_refused(not_pack,
                   "the round pack '" + other + "' of this replay does not check: " + other + ": is not a round pack");
    EXPECT_EQ(not_pack.err.find("root"), std::string::npos);

    const std::string missing = "moje/../rundy.txt";
    expect_refused(run_replay_text(folder, builtin_replay_with_pack(missing)),
                   "the round pack 'moje/../rundy.txt' of this replay does not check: moje/../rundy.txt: cannot be "
                   "read: the pack file named by the replay does not exist here");
}

// Once a newline in a pack's path went into the header, which then did not read back.
TEST(StrangerFiles, AHeaderValueWithControlCharactersIsWrittenSoThatItReadsBack) {
    Replay replay;
    replay.program = "1.0.0\r";
    replay.pack = "/home/gracz/moje\nrundy.txt";
    replay.date = "2026-12-17\t10:31:05";
    replay.title = "bublarium\x7f";
    replay.frames = 1;
    replay.result = RoundResult::unfinished;
    std::istringstream text(replay_text(replay));
    const Replay read = parse_replay(text, "r");
    EXPECT_EQ(read.program, "1.0.0?");
    EXPECT_EQ(read.pack, "/home/gracz/moje?rundy.txt");
    EXPECT_EQ(read.date, "2026-12-17?10:31:05");
    EXPECT_EQ(read.title, "bublarium?");
}

// Once /dev/zero grew the simulator to gigabytes, and a FIFO held it for ever.
TEST(StrangerFiles, WhatIsNoRegularFileOrTooLargeIsRefusedAtOnceWithOneLine) {
    struct Case {
        const char* option;
        std::function<std::string(const std::filesystem::path& folder)> make;
        std::string names;
    };
    const Case cases[] = {
        {"--replay", [](const auto&) { return std::string("/dev/zero"); },
         "/dev/zero: it is a character device, not a regular file"},
        {"--replay", [](const auto& f) { return fifo(f / "r"); }, "r: it is a FIFO, not a regular file"},
        {"--replay", [](const auto& f) { return f.string(); }, ": it is a directory, not a regular file"},
        {"--script", [](const auto&) { return std::string("/dev/zero"); },
         "/dev/zero: it is a character device, not a regular file"},
        {"--script", [](const auto& f) { return fifo(f / "s"); }, "s: it is a FIFO, not a regular file"},
        {"--script", [](const auto& f) { return sparse_file(f / "s", largest_script_bytes + 1); },
         "s: " + std::to_string(largest_script_bytes + 1) + " bytes, more than a script holds (at most " +
             std::to_string(largest_script_bytes) + ")"},
        {"--rounds", [](const auto& f) { return fifo(f / "p"); },
         "p: cannot be read: it is a FIFO, not a regular file"},
        {"--rounds", [](const auto&) { return std::string("/dev/zero"); },
         "/dev/zero: cannot be read: it is a character device"},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        const std::string path = c.make(folder.path());
        SCOPED_TRACE(std::string(c.option) + " " + path);
        alarm(60);
        const auto start = std::chrono::steady_clock::now();
        expect_refused(run_sim({c.option, path}), c.names);
        EXPECT_LT(seconds_since(start), most_seconds);
        alarm(0);
    }
}

// Once a row of a megabyte of bad cells took two minutes and listed every one of its hundred thousand errors.
TEST(StrangerFiles, AMegabyteRowOfBadCellsStopsAtTheBoundWithinTheRow) {
    std::string row = "0:";
    while (row.size() < 1000 * 1000) row += " X";
    const std::string text = "pack: P\nround: R\ncolours: 5\n" + row + "\n";
    ASSERT_LT(static_cast<long long>(text.size()), largest_pack_bytes);
    const auto start = std::chrono::steady_clock::now();
    const std::vector<PackProblem> problems = read_round_pack(text).problems;
    EXPECT_LT(seconds_since(start), most_seconds);
    ASSERT_EQ(problems.size(), static_cast<std::size_t>(most_pack_errors + 1));
    for (int n = 0; n < most_pack_errors; ++n) {
        EXPECT_EQ(problems[n].line, 4);
        EXPECT_EQ(problems[n].column, 4 + 2 * n);
        EXPECT_EQ(problems[n].what.rfind("unknown cell \"X\"", 0), 0u) << problems[n].what;
    }
    // Nothing is said past the line that ends the reading.
    EXPECT_EQ(problems.back().what,
              "more than " + std::to_string(most_pack_errors) + " errors: the rest of the pack is not read");
    EXPECT_EQ(problems.back().column, 4 + 2 * most_pack_errors);

    const TempFolder folder;
    const std::string path = (folder.path() / "row.txt").string();
    std::ofstream(path, std::ios::binary) << text;
    const auto run_start = std::chrono::steady_clock::now();
    expect_refused(run_sim({"--rounds", path}),
                   path + ":4:4: unknown cell \"X\" (a cell is \".\", or a colour 1..5 or r with an optional letter T "
                          "P Q L J K S U) (and " + std::to_string(most_pack_errors) + " more");
    EXPECT_LT(seconds_since(run_start), most_seconds);
}

TEST(StrangerFiles, AReplayIsReadAsWrittenWithAByteOrderMarkAndWithCarriageReturnsBeforeItsLineFeeds) {
    const TempFolder folder;
    const std::string text = replay_text_titled("bublarium");
    const SimRun plain = run_replay_text(folder, text);
    EXPECT_EQ(plain.status, 3) << plain.err;  // it plays, and its made-up fingerprint differs
    ASSERT_FALSE(plain.trace.empty());
    std::string crlf;
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& same : {"\xEF\xBB\xBF" + text, crlf}) {
        const SimRun run = run_replay_text(folder, same);
        EXPECT_EQ(run.status, plain.status) << run.err;
        EXPECT_EQ(run.trace, plain.trace);
    }
}

TEST(StrangerFiles, AReplayThatCannotBeReadSaysWhyInOnePrintableLine) {
    std::string cr_only = replay_text_titled("bublarium");
    std::replace(cr_only.begin(), cr_only.end(), '\n', '\r');
    const std::string long_title(16 * 1024 * 1024, 'x');
    struct Case {
        std::string text;
        std::string names;
    };
    const Case cases[] = {
        // An escape sequence that would retitle the terminal arrives as question marks.
        {"bublarium-replay 1\nprogram 1.0.0\nround 1\npack builtin\nseed 1\ndate d\ntitle t\nframes 10\n"
         "result przerwana\nfingerprint 0123456789abcdef\ninputs\n0 \x1b]2;pwned\x07\nend\n",
         "replay.txt:12: unknown input '?]2;pwned?'"},
        {cr_only, "replay.txt:1: its lines end in a carriage return alone (CR)"},
        {replay_text_titled(long_title), "replay.txt:7: the 'title' line is longer than 4096 bytes"},
    };
    const TempFolder folder;
    for (const Case& c : cases) {
        const SimRun run = run_replay_text(folder, c.text);
        expect_refused(run, c.names);
        EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
        EXPECT_EQ(run.err.find('\x07'), std::string::npos);
    }
    // The longest value a game writes, a pack's path, still reads.
    std::istringstream longest(replay_text_titled(std::string(4096, 'x')));
    EXPECT_EQ(parse_replay(longest, "r").title.size(), 4096u);
}

// The names a pack gives its rounds are shown on the wheel and in the title, and a problem's line on the
// terminal and in the window: none carries a control character or runs on without end.
TEST(StrangerFiles, NamesAndProblemLinesAreShownCleanedAndBounded) {
    const PackReading reading =
        read_round_pack("pack: \x1b]2;P\x07\nround: " + std::string(300, 'r') + "\ncolours: 1\n0: 11\u00d71\n");
    EXPECT_FALSE(reading.has_errors());
    EXPECT_EQ(reading.pack.name, "?]2;P?");
    ASSERT_EQ(reading.pack.rounds.size(), 1u);
    EXPECT_EQ(reading.pack.rounds[0].name, std::string(97, 'r') + "...");

    take_file_problems();
    ::testing::internal::CaptureStderr();
    report_file_problem("bublarium: /tmp/\x1b]2;x\x07: cannot be read");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "bublarium: /tmp/?]2;x?: cannot be read\n");
    EXPECT_EQ(take_file_problems(), std::vector<std::string>{"bublarium: /tmp/?]2;x?: cannot be read"});
}

// Each of the player's files the game reads at start-up, made a sparse gigabyte: refused at once, said in
// one line naming it, and never saved over in that run.
TEST(StrangerFiles, AGigabyteFileOfThePlayersIsRefusedAtOnceWithOneLine) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> read;
        std::string says;
    };
    const Case cases[] = {
        {"rekordy.txt", [](const std::string& path) { load_records(path); },
         " bytes, more than a records file holds (at most 1048576); no records"},
        {"ustawienia.txt", [](const std::string& path) { read_settings(path); },
         " bytes, more than a settings file holds (at most 65536); using the defaults"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const std::string path = sparse_file(folder.path() / c.name, gigabyte);
        take_file_problems();
        const auto start = std::chrono::steady_clock::now();
        c.read(path);
        EXPECT_LT(seconds_since(start), most_seconds);
        const std::vector<std::string> said = take_file_problems();
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0], "bublarium: cannot read " + path + ": " + std::to_string(gigabyte) + c.says);
        EXPECT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(gigabyte));
    }
    // A catalogue as large is no catalogue: the texts stay the game's own.
    const TempFolder locale;
    std::filesystem::create_directories(locale.path() / "xx" / "LC_MESSAGES");
    sparse_file(locale.path() / "xx" / "LC_MESSAGES" / "bublarium.mo", gigabyte);
    use_catalogue_folder(locale.path().string());
    EXPECT_EQ(catalogue_of("xx"), nullptr);
    use_catalogue_folder("locale");
}

// The flags stand at the start of the progress file: what follows, however large, is neither read nor changed.
TEST(StrangerFiles, AProgressFileWithAGigabyteAfterItsFlagsReadsAndSavesAsBefore) {
    const TempFolder folder;
    std::string flags;
    for (int n = 1; n <= round_count; ++n) flags += n <= 3 ? "1 " : "0 ";
    const std::string path = sparse_file(folder.path() / "liczby.txt", gigabyte, flags);
    take_file_problems();
    RoundFlags read{};
    ASSERT_TRUE(read_progress(path, read));
    EXPECT_TRUE(read[3]);
    EXPECT_FALSE(read[4]);
    read[4] = true;
    save_progress(path, read);
    EXPECT_TRUE(take_file_problems().empty());
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
    EXPECT_EQ(std::filesystem::file_size(path), static_cast<std::uintmax_t>(gigabyte));
    RoundFlags again{};
    ASSERT_TRUE(read_progress(path, again));
    EXPECT_EQ(again, read);
}

// Once a gigabyte file of a replay's name cost half a minute and two gigabytes as a round ended.
TEST(StrangerFiles, AGigabyteFileOfAReplaysNameInTheFolderIsNotReadAndStays) {
    const TempFolder folder;
    const std::filesystem::path replays = folder.path() / "replays";
    std::filesystem::create_directories(replays);
    const std::string huge = sparse_file(replays / "2020-01-01_10-00-00_runda01_wygrana.txt", gigabyte);
    Replay replay;
    replay.date = "2026-01-02 09:15:00";
    replay.frames = 1;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(save_replay(replays.string(), replay, false).empty());
    EXPECT_LT(seconds_since(start), most_seconds);
    EXPECT_EQ(std::filesystem::file_size(huge), static_cast<std::uintmax_t>(gigabyte));
}

TEST(StrangerFiles, AReplayFolderThatIsALinkIsSaidInOneLine) {
    const TempFolder folder;
    const std::filesystem::path elsewhere = folder.path() / "elsewhere";
    const std::filesystem::path replays = folder.path() / "replays";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::create_directory_symlink(elsewhere, replays);
    take_file_problems();
    const RoundHistory history((folder.path() / "rekordy.txt").string(), replays.string());
    EXPECT_EQ(take_file_problems(),
              std::vector<std::string>{"bublarium: " + replays.string() +
                                       " is a link: no old replay is removed through it, so every one is kept"});
    const RoundHistory plain((folder.path() / "rekordy.txt").string(), elsewhere.string());
    EXPECT_TRUE(take_file_problems().empty());
}

}  // namespace
}  // namespace bublarium::testing
