// Packs come from strangers: a file too large for any real one is refused before it is read, and a
// pack's errors stop at a bounded count.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/round_pack.hpp"
#include "tests/sim_runner.hpp"

namespace bublarium::testing {
namespace {

constexpr long long fifty_megabytes = 50LL * 1024 * 1024;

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

}  // namespace
}  // namespace bublarium::testing
