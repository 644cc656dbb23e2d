// Packs and replays come from strangers: a file too large for any real one is refused before it is
// read, a pack's errors stop at a bounded count, a replay's pack is named as the replay wrote it and
// never quoted, and a replay header is written so that it reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "board/round_pack.hpp"
#include "history/replay_text.hpp"
#include "tests/sim_runner.hpp"

namespace bublarium::testing {
namespace {

constexpr long long fifty_megabytes = 50LL * 1024 * 1024;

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

}  // namespace
}  // namespace bublarium::testing
