#include "menus/progress_file.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "menu_fixture.hpp"

namespace bublarium {
namespace {

using testing::ProgressFile;
using testing::written_form;

// Flags of rounds 1..24 as 24 characters '1' or '0'.
std::string flag_text(const RoundFlags& flags) {
    std::string text;
    for (int n = 1; n <= round_count; ++n) {
        text += flags[n] ? '1' : '0';
    }
    return text;
}

RoundFlags flags_of(const std::string& text) {
    RoundFlags flags{};
    for (int n = 1; n <= round_count; ++n) {
        flags[n] = text[n - 1] == '1';
    }
    return flags;
}

const std::string only_round_1 = "100000000000000000000000";

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

struct ReadCase {
    const char* name;
    std::string content;
    std::string flags;  // after reading into the start-up flags (round 1 unlocked)
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ProgressRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProgressRead, keeps_the_flags_read_up_to_the_first_bad_token) {
    const ProgressFile file(GetParam().content);
    State s;
    ASSERT_TRUE(read_progress(file.path(), s.wybor_lvl));
    EXPECT_EQ(flag_text(s.wybor_lvl), GetParam().flags);
}

INSTANTIATE_TEST_SUITE_P(
    progress_file, ProgressRead,
    ::testing::Values(ReadCase{"empty", "", only_round_1},
                      ReadCase{"no_trailing_space", "1 1 1", "111000000000000000000000"},
                      ReadCase{"line_breaks_and_tabs", "1\n0\r\n\n1\t\t1\n", "101100000000000000000000"},
                      ReadCase{"first_token_0", "0 1 ", "010000000000000000000000"},
                      ReadCase{"written_form", written_form("110000000000000000000011"), "110000000000000000000011"},
                      ReadCase{"a_word", "0 1 true 1", "010000000000000000000000"},
                      ReadCase{"value_2", "0 1 2 1", "010000000000000000000000"},
                      ReadCase{"word_glued_to_a_token", "0 1x 1", "010000000000000000000000"},
                      ReadCase{"huge_number", "0 1 99999999999999999999999 1", "010000000000000000000000"},
                      ReadCase{"binary_junk", std::string("0 \x01\xff\x00 1", 7), repeated("0", 24)},
                      ReadCase{"more_than_24_tokens", repeated("1 ", 30), repeated("1", 24)},
                      ReadCase{"megabytes", repeated("0 1 ", 1 << 20), repeated("01", 12)}));

TEST(progress_file, a_missing_file_is_reported_and_changes_nothing) {
    std::string path;
    {
        const ProgressFile file;
        path = file.path();
    }
    State s;
    EXPECT_FALSE(read_progress(path, s.wybor_lvl));
    EXPECT_EQ(flag_text(s.wybor_lvl), only_round_1);
}

struct WriteCase {
    const char* name;
    std::string before;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class ProgressWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProgressWrite, writes_24_tokens_over_the_start_of_the_file) {
    const ProgressFile file(GetParam().before);
    save_progress(file.path(), flags_of("110000000000000000000000"));
    EXPECT_EQ(file.content(), GetParam().after);
}

const std::string rounds_1_2 = "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";

INSTANTIATE_TEST_SUITE_P(progress_file, ProgressWrite,
                         ::testing::Values(WriteCase{"empty", "", rounds_1_2},
                                           WriteCase{"bytes_48", written_form(repeated("1", 24)), rounds_1_2},
                                           WriteCase{"shorter", "1 1 1", rounds_1_2},
                                           WriteCase{"longer_keeps_its_tail",
                                                     written_form(repeated("0", 24)) + "tail\n",
                                                     rounds_1_2 + "tail\n"}));

TEST(progress_file, a_deleted_file_is_not_created_again) {
    std::string path;
    {
        const ProgressFile file;
        path = file.path();
    }
    save_progress(path, flags_of(repeated("1", 24)));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(progress_file, reads_back_what_it_wrote) {
    const ProgressFile file;
    const std::string flags = "011010000000000000000101";
    save_progress(file.path(), flags_of(flags));
    State s;
    ASSERT_TRUE(read_progress(file.path(), s.wybor_lvl));
    EXPECT_EQ(flag_text(s.wybor_lvl), flags);
}

}  // namespace
}  // namespace bublarium
