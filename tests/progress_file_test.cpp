/*
 * Checks how round flags are read from and saved to a progress file, and how a pack's progress
 * file gets its name. ProgressFile and TempFolder give each test its own file or folder.
 * StderrCapture collects what the code under test prints, and the tests expect that to be either
 * nothing or exactly one line that starts with the path. Most tests follow the order a run uses:
 * read at start-up into a fresh State's wybor_lvl, which unlocks only round 1, then save. That
 * order is what decides whether a file that stopped short is copied to .bak first, and whether a
 * file that could not be read is left alone.
 */
#include "menus/progress_file.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

#include "menu_fixture.hpp"
#include "menus/pack_words.hpp"
#include "sim_runner.hpp"

namespace bublarium {
namespace {

using testing::ProgressFile;
using testing::StderrCapture;
using testing::TempFolder;
using testing::written_form;

// Flags of rounds 1..24 as 24 characters '1' or '0'.
std::string flag_text(const RoundFlags& flags) {
    std::string text;
    // Flags are indexed 1..round_count, so slot 0 never shows in the text; a State fresh from
    // start-up gives only_round_1.
    for (int n = 1; n <= round_count; ++n) {
        text += flags[n] ? '1' : '0';
    }
    return text;
}

RoundFlags flags_of(const std::string& text) {
    RoundFlags flags{};
    for (int n = 1; n <= round_count; ++n) {
        // The text must hold at least round_count characters; any character but '1' reads as
        // false.
        flags[n] = text[n - 1] == '1';
    }
    return flags;
}

// The start-up flags: round 1 unlocked and rounds 2 to 24 locked.
const std::string only_round_1 = "100000000000000000000000";

std::string content_of(const std::string& path) {
    // Binary mode keeps "\r\n" and stray bytes exactly as written; a file that cannot be opened
    // yields an empty string.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

// One line on standard error that names the file and says `what`.
void expect_one_line(const std::string& text, const std::string& path, const std::string& what) {
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // the path followed by ": ".
    EXPECT_EQ(text.rfind(path + ": ", 0), 0u) << text;
    EXPECT_NE(text.find(what), std::string::npos) << text;
    // Exactly one newline, and it is the last character, means a single line with nothing after
    // it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_EQ(text.back(), '\n');
}

struct ReadCase {
    const char* name;
    std::string content;
    // Start-up flags have round 1 set, so a round the file does not reach shows 1 for round 1 and
    // 0 for the rest.
    std::string flags;   // after reading into the start-up flags (round 1 unlocked)
    std::string report;  // what the one line on standard error says; empty when the file reads cleanly
};

// googletest prints a parameter through PrintTo when it finds one, so failures show the case name
// rather than the raw bytes of the content.
void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class ProgressRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProgressRead, keeps_the_flags_read_and_says_where_it_stopped_short) {
    const ProgressFile file(GetParam().content);
    State s;
    const StderrCapture errors;
    // A file that stops short still returns true: the flags read before the bad token are kept,
    // and the later rounds keep their start values.
    ASSERT_TRUE(read_progress(file.path(), s.wybor_lvl));
    EXPECT_EQ(flag_text(s.wybor_lvl), GetParam().flags);
    if (GetParam().report.empty()) {
        EXPECT_EQ(errors.text(), "");
    } else {
        expect_one_line(errors.text(), file.path(), GetParam().report);
        // Besides the byte offset and the rounds kept, the line names path + ".bak", the place the
        // copy will go when the file is first saved over.
        EXPECT_NE(errors.text().find(file.path() + ".bak"), std::string::npos) << "where the copy goes";
    }
}

// The UTF-8 byte order mark; a file may start with it and it is skipped before round 1.
const std::string byte_order_mark = "\xEF\xBB\xBF";

// Offsets are byte positions in the file. In a_stray_letter, "1 1 1 0 " fills bytes 0 to 7, so the
// 'a' at byte 8 is where round 5 belongs; rounds 1 to 4 take 1, 1, 1 and 0, and the rest keep 0.
// Long findings are cut and end in "...", and bytes that are not printable are shown as \x
// escapes. In megabytes only the first 24 tokens count, giving "01" twelve times.
INSTANTIATE_TEST_SUITE_P(
    progress_file, ProgressRead,
    ::testing::Values(
        ReadCase{"empty", "", only_round_1, ""}, ReadCase{"no_trailing_space", "1 1 1", "111000000000000000000000", ""},
        ReadCase{"line_breaks_and_tabs", "1\n0\r\n\n1\t\t1\n", "101100000000000000000000", ""},
        ReadCase{"any_whitespace", "1\v\f1 \t\r\n 1", "111000000000000000000000", ""},
        ReadCase{"first_token_0", "0 1 ", "010000000000000000000000", ""},
        ReadCase{"written_form", written_form("110000000000000000000011"), "110000000000000000000011", ""},
        ReadCase{"byte_order_mark", byte_order_mark + written_form("111000000000000000000001"),
                 "111000000000000000000001", ""},
        ReadCase{"byte_order_mark_alone", byte_order_mark, only_round_1, ""},
        ReadCase{"half_a_byte_order_mark",
                 "\xEF\xBB"
                 "1 1",
                 only_round_1, "byte 0: found \"\\xEF\\xBB1\" where round 1's 0 or 1 belongs; rounds 1 to 24 keep"},
        ReadCase{"comma_separated", repeated("1,", 24), only_round_1,
                 "byte 1: found \",1,1,1,1,1,1,1,1...\" where round 2's"},
        ReadCase{"a_stray_letter", "1 1 1 0 a 1 1", "111000000000000000000000", "byte 8: found \"a\" where round 5's"},
        ReadCase{"a_word", "0 1 true 1", "010000000000000000000000", "byte 4: found \"true\" where round 3's"},
        ReadCase{"value_2", "0 1 2 1", "010000000000000000000000", "byte 4: found \"2\""},
        ReadCase{"word_glued_to_a_token", "0 1x 1", "010000000000000000000000", "byte 3: found \"x\""},
        ReadCase{"huge_number", "0 1 99999999999999999999999 1", "010000000000000000000000",
                 "byte 4: found \"9999999999999999...\""},
        ReadCase{"binary_junk", std::string("0 \x01\xff\x00 1", 7), repeated("0", 24),
                 "byte 2: found \"\\x01\\xFF\\x00\""},
        ReadCase{"bad_24th_token", repeated("1 ", 23) + "x", repeated("1", 23) + "0",
                 "where round 24's 0 or 1 belongs; round 24 keeps its start value"},
        ReadCase{"more_than_24_tokens", repeated("1 ", 30), repeated("1", 24), ""},
        ReadCase{"junk_after_24_tokens", repeated("1 ", 24) + "junk", repeated("1", 24), ""},
        ReadCase{"megabytes", repeated("0 1 ", 1 << 20), repeated("01", 12), ""}));

// The ProgressFile goes out of scope before the read, so the path names a file that no longer
// exists.
TEST(progress_file, a_missing_file_is_reported_and_changes_nothing) {
    std::string path;
    {
        const ProgressFile file;
        path = file.path();
    }
    State s;
    const StderrCapture errors;
    EXPECT_FALSE(read_progress(path, s.wybor_lvl));
    EXPECT_EQ(flag_text(s.wybor_lvl), only_round_1);
    // A missing file prints nothing here and leaves the start-up flags untouched.
    EXPECT_EQ(errors.text(), "") << "the start-up's own message asks for the file";
}

struct WriteCase {
    const char* name;
    std::string before;
    std::string after;
};

void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class ProgressWrite : public ::testing::TestWithParam<WriteCase> {};

// A file that reads cleanly, including an empty or shorter one, takes the 24 tokens at its start
// with no copy made. In longer_keeps_its_tail the bytes after the written tokens survive; a
// shorter file, with or without a byte order mark, is covered completely.
TEST_P(ProgressWrite, writes_24_tokens_over_the_start_of_the_file) {
    const ProgressFile file(GetParam().before);
    const StderrCapture errors;
    save_progress(file.path(), flags_of("110000000000000000000000"));
    EXPECT_EQ(file.content(), GetParam().after);
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(file.backup(), std::nullopt) << "a file that reads cleanly needs no copy";
}

// Twenty-four tokens, each a digit and a space: rounds 1 and 2 set, the rest clear.
const std::string rounds_1_2 = "1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 ";

INSTANTIATE_TEST_SUITE_P(progress_file, ProgressWrite,
                         ::testing::Values(WriteCase{"empty", "", rounds_1_2},
                                           WriteCase{"bytes_48", written_form(repeated("1", 24)), rounds_1_2},
                                           WriteCase{"shorter", "1 1 1", rounds_1_2},
                                           WriteCase{"longer_keeps_its_tail",
                                                     written_form(repeated("0", 24)) + "tail\n", rounds_1_2 + "tail\n"},
                                           WriteCase{"byte_order_mark", byte_order_mark + "1 1", rounds_1_2}));

struct CopyCase {
    const char* name;
    std::string content;
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }

class ProgressCopy : public ::testing::TestWithParam<CopyCase> {};

// The start-up read's own report is swallowed, so that only the save's output is checked.
TEST_P(ProgressCopy, a_file_that_stops_short_is_copied_before_it_is_first_saved_over) {
    const std::string& content = GetParam().content;
    const ProgressFile file(content);
    State s;
    {
        const StderrCapture start_up;
        ASSERT_TRUE(read_progress(file.path(), s.wybor_lvl));
    }
    const std::string written = written_form(flag_text(s.wybor_lvl));
    {
        const StderrCapture errors;
        save_progress(file.path(), s.wybor_lvl);
        EXPECT_EQ(errors.text(), "");
    }
    // The copy holds the file exactly as it was before the save.
    EXPECT_EQ(file.backup(), content);
    const std::string saved = file.content();
    EXPECT_EQ(saved.substr(0, written.size()), written);
    // The written flags replace the start of the file. When the old file was longer, its tail
    // stays: comma_separated_long is 73 bytes, and everything past the written form is kept. A
    // shorter old file leaves nothing after it.
    EXPECT_EQ(saved.substr(written.size()), content.size() > written.size() ? content.substr(written.size()) : "");

    // Saved once, the file reads cleanly: the next run reads the same flags and keeps the copy as it is.
    State next_run;
    {
        const StderrCapture errors;
        ASSERT_TRUE(read_progress(file.path(), next_run.wybor_lvl));
        EXPECT_EQ(errors.text(), "");
    }
    EXPECT_EQ(flag_text(next_run.wybor_lvl), flag_text(s.wybor_lvl));
    // Round 24 is changed so that the second save writes different flags; the copy still holds the
    // first content, so it is made only once.
    next_run.wybor_lvl[round_count] = true;
    save_progress(file.path(), next_run.wybor_lvl);
    EXPECT_EQ(file.backup(), content);
}

INSTANTIATE_TEST_SUITE_P(progress_file, ProgressCopy,
                         ::testing::Values(CopyCase{"comma_separated", repeated("1,", 24)},
                                           CopyCase{"comma_separated_long", repeated("1, ", 24) + "\n"},
                                           CopyCase{"a_stray_letter", "1 1 1 0 a 1 1"},
                                           CopyCase{"binary_junk", std::string("0 \x01\xff\x00 1", 7)}));

TEST(progress_file, an_existing_copy_is_never_replaced_the_copy_takes_the_next_number) {
    const ProgressFile file("1 1 x 1");
    // A .bak already exists, so the copy of the file that stopped short goes to .bak.1, and the
    // older copy is kept as it was.
    std::ofstream(file.backup_path()) << "older copy";
    const std::string numbered = file.backup_path() + ".1";
    const StderrCapture errors;
    save_progress(file.path(), flags_of(repeated("1", 24)));
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(file.content(), written_form(repeated("1", 24)));
    EXPECT_EQ(file.backup(), "older copy");
    std::ifstream copy(numbered);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "1 1 x 1");
    std::filesystem::remove(numbered);
}

// A path that is not a regular file: made in `folder`, or one of the system's.
struct PlaceCase {
    const char* name;
    std::function<std::filesystem::path(const std::filesystem::path& folder)> make;
    const char* reason;
    // Set where the read prints nothing for the path; the save's line then gives the system's
    // reason instead of the start-up wording.
    bool missing = false;  // the start-up's own message asks for a missing file
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class ProgressNotAFile : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(ProgressNotAFile, is_refused_with_one_line_and_never_opened) {
    const TempFolder folder;
    const std::string path = GetParam().make(folder.path()).string();
    // Opening a FIFO waits for a writer: the alarm turns such a hang into a failure.
    alarm(10);
    State s;
    {
        const StderrCapture errors;
        // Each place is refused before any read, so the flags stay at their start values and no
        // .bak is made.
        EXPECT_FALSE(read_progress(path, s.wybor_lvl));
        if (GetParam().missing) {
            EXPECT_EQ(errors.text(), "");
        } else {
            expect_one_line(errors.text(), path, std::string("cannot be read: ") + GetParam().reason);
        }
    }
    {
        const StderrCapture errors;
        save_progress(path, flags_of(repeated("1", 24)));
        // A file that was there but did not read is never saved over in that run.
        expect_one_line(errors.text(), path,
                        GetParam().missing ? std::string("not saved: ") + GetParam().reason
                                           : "not saved: it could not be read at start-up, so saving would lose what it holds");
    }
    alarm(0);
    EXPECT_EQ(flag_text(s.wybor_lvl), only_round_1);
    EXPECT_FALSE(std::filesystem::exists(path + ".bak"));
}

INSTANTIATE_TEST_SUITE_P(
    progress_file, ProgressNotAFile,
    ::testing::Values(PlaceCase{"missing", [](const std::filesystem::path& folder) { return folder / "liczby.txt"; },
                                "No such file or directory", true},
                      PlaceCase{"directory",
                                [](const std::filesystem::path& folder) {
                                    // A directory takes the file's name, so the path exists but is
                                    // not a regular file.
                                    std::filesystem::create_directory(folder / "liczby.txt");
                                    return folder / "liczby.txt";
                                },
                                "it is a directory, not a regular file"},
                      PlaceCase{"fifo",
                                [](const std::filesystem::path& folder) {
                                    // Opening a FIFO for reading blocks until a writer comes,
                                    // which is why the test arms the alarm.
                                    mkfifo((folder / "liczby.txt").c_str(), 0600);
                                    return folder / "liczby.txt";
                                },
                                "it is a FIFO, not a regular file"},
                      PlaceCase{"inside_a_file",
                                [](const std::filesystem::path& folder) {
                                    // A regular file used as a folder: the system refuses the path
                                    // with "Not a directory", which the read treats as a missing
                                    // file.
                                    std::ofstream(folder / "plik") << "1 1 ";
                                    return folder / "plik" / "liczby.txt";
                                },
                                "Not a directory", true},
                      PlaceCase{"character_device",
                                [](const std::filesystem::path&) { return std::filesystem::path("/dev/full"); },
                                "it is a character device, not a regular file"}));

// Read-only for everyone, root included: a kernel setting shown as a regular file.
TEST(progress_file, a_file_that_cannot_be_opened_for_writing_is_reported) {
    const std::string read_only = "/proc/sys/kernel/ostype";
    // Skipped where that file is absent.
    if (!std::filesystem::is_regular_file(read_only)) {
        GTEST_SKIP() << "no " << read_only << " here";
    }
    const StderrCapture errors;
    save_progress(read_only, flags_of(repeated("1", 24)));
    // The open for writing fails, and its system error text ends the one line.
    expect_one_line(errors.text(), read_only, "not saved: Permission denied");
}

TEST(progress_file, a_write_cut_short_is_reported) {
    const ProgressFile file;
    // The file size limit stops the write after a few bytes, for root too; the signal would end the test.
    const auto previous_signal = signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Ten bytes is less than the 24 tokens written, so the write stops partway.
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string text;
    {
        const StderrCapture errors;
        save_progress(file.path(), flags_of(repeated("1", 24)));
        text = errors.text();
    }
    // The limit and the signal action are restored before any expectation runs, so the rest of the
    // run writes without the 10-byte cap.
    setrlimit(RLIMIT_FSIZE, &previous);
    signal(SIGXFSZ, previous_signal);
    expect_one_line(text, file.path(), "not saved: File too large");
}

TEST(progress_file, a_deleted_file_is_not_created_again) {
    std::string path;
    {
        const ProgressFile file;
        path = file.path();
    }
    const StderrCapture errors;
    save_progress(path, flags_of(repeated("1", 24)));
    // Saving over a file that is gone does not create it again; the open fails with "No such file
    // or directory".
    EXPECT_FALSE(std::filesystem::exists(path));
    expect_one_line(errors.text(), path, "not saved: No such file or directory");
}

TEST(progress_file, a_pack_keeps_its_progress_in_a_file_named_after_it) {
    // The pack's word is its file name without the last extension, so "zima.v2.pack" keeps ".v2".
    EXPECT_EQ(pack_rounds(pack_file_word("rounds/moje.txt"), 3).progress_path, "liczby-moje.txt");
    EXPECT_EQ(pack_rounds(pack_file_word("/tmp/zima.v2.pack"), 24).progress_path, "liczby-zima.v2.txt");
    // Control characters never reach a file name, and a long pack name still leaves a name that fits.
    EXPECT_EQ(pack_rounds(pack_file_word("/tmp/a\nb\tc.txt"), 1).progress_path, "liczby-a_b_c.txt");
    const std::string long_name = pack_rounds(pack_file_word("/tmp/" + std::string(249, 'x') + ".txt") + "-12345678", 1).progress_path;
    // Even the longest suffix added beside the file, ".bak.999.part", still fits in a 255-byte
    // name.
    EXPECT_LE(long_name.size() + std::string(".bak.999.part").size(), 255u);
    // The expected name lacks both bytes of the character after the x's, so the word is cut before
    // that character and not inside it.
    EXPECT_EQ(pack_rounds(pack_file_word("/tmp/" + std::string(199, 'x') + "\xC5\x82.txt"), 1).progress_path,
              "liczby-" + std::string(199, 'x') + ".txt")
        << "never cut inside a character";
    EXPECT_TRUE(pack_rounds("moje.txt", 3).pack);
    EXPECT_EQ(pack_rounds("moje.txt", 3).count, 3);
    // The default RoundsInPlay is not a pack and uses the plain progress file.
    EXPECT_FALSE(RoundsInPlay{}.pack);
    EXPECT_EQ(RoundsInPlay{}.progress_path, "liczby.txt");
}

TEST(progress_file, a_pack_progress_file_is_made_and_written_whole) {
    const TempFolder folder;
    const std::string path = (folder.path() / "liczby-moje.txt").string();
    // A pack's file is created when absent and written whole, and no ".tmp" file is left beside
    // it.
    save_progress(RoundsInPlay{path, true, 5}, flags_of("111000000000000000000000"));
    EXPECT_EQ(content_of(path), written_form("111000000000000000000000"));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    // A longer file does not keep its tail, as an in-place save would.
    std::ofstream(path) << written_form(repeated("1", 24)) << "tail\n";
    save_progress(RoundsInPlay{path, true, 5}, flags_of(only_round_1));
    // Only the written form remains: the tail of the old, longer file is gone.
    EXPECT_EQ(content_of(path), written_form(only_round_1));
}

TEST(progress_file, a_pack_progress_file_that_cannot_be_written_says_so) {
    const StderrCapture errors;
    save_progress(RoundsInPlay{"/no/such/folder/liczby-x.txt", true, 5}, flags_of(only_round_1));
    const std::string text = errors.text();
    // The report names the program, then the path and the system's reason, on one line.
    EXPECT_EQ(text.rfind("bublarium: cannot save /no/such/folder/liczby-x.txt: ", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
}

TEST(progress_file, reads_back_what_it_wrote) {
    const ProgressFile file;
    const std::string flags = "011010000000000000000101";
    save_progress(file.path(), flags_of(flags));
    State s;
    // Reading back what was saved gives the same 24 flags.
    ASSERT_TRUE(read_progress(file.path(), s.wybor_lvl));
    EXPECT_EQ(flag_text(s.wybor_lvl), flags);
}

}  // namespace
}  // namespace bublarium

namespace bublarium::testing {
namespace {

// A pack's progress file is written whole, yet never loses what it held: a damaged one is copied aside
// first, one that could not be read is not saved over at all.
TEST(pack_progress, a_damaged_file_is_copied_aside_and_an_unreadable_one_is_never_saved_over) {
    const TempFolder folder;
    const std::string damaged = (folder.path() / "liczby-moje.txt").string();
    // The 'x' stops the read after three rounds, so the file counts as damaged.
    std::ofstream(damaged) << "1 1 1 x 1 1";
    RoundFlags flags{};
    {
        const StderrCapture errors;
        EXPECT_TRUE(read_progress(damaged, flags));
    }
    // The whole-file write comes only after the damaged content has been copied to .bak.
    save_progress(RoundsInPlay{damaged, true, 24}, flags);
    std::ifstream copy(damaged + ".bak");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "1 1 1 x 1 1");

    const std::string fifo = (folder.path() / "liczby-fifo.txt").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const StderrCapture errors;
    // A FIFO is refused at start-up, so both saves after it leave it a FIFO and report that it
    // could not be read.
    EXPECT_FALSE(read_progress(fifo, flags));
    save_progress(RoundsInPlay{fifo, true, 24}, flags);
    save_progress(RoundsInPlay{fifo, true, 24}, flags);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_NE(errors.text().find("could not be read at start-up"), std::string::npos) << errors.text();
}

}  // namespace
}  // namespace bublarium::testing

namespace bublarium::testing {
namespace {

// Two packs of one file name in two folders keep files of their own; each keeps its word across runs.
TEST(pack_words, a_second_pack_of_the_same_file_name_gets_a_word_of_its_own) {
    const TempFolder folder;
    const std::string index = (folder.path() / "paczki.txt").string();
    // The first pack seen with a file name keeps the bare stem as its word; a second one in
    // another folder gets "moje-" followed by something of its own.
    const std::string first = pack_word("/packs/a/moje.txt", index);
    const std::string second = pack_word("/packs/b/moje.txt", index);
    EXPECT_EQ(first, "moje") << "the first keeps the name it always had";
    EXPECT_NE(second, first);
    EXPECT_EQ(second.rfind("moje-", 0), 0u) << second;
    EXPECT_EQ(pack_word("/packs/b/moje.txt", index), second);
    // Repeating a path, even spelled with "..", gives back the word already given to it.
    EXPECT_EQ(pack_word("/packs/a/../a/moje.txt", index), first);
}

// The index is the player's file like any other: a word in it that the game would not give that pack (a
// path, a name of another file) is not taken, and the pack gets its own word again.
TEST(pack_words, a_word_the_game_would_not_give_is_not_taken_from_the_index) {
    const TempFolder folder;
    const std::string index = (folder.path() / "paczki.txt").string();
    // Each run rewrites the index with one line, the planted word, a tab and the pack's path. None
    // of these words is one the game would give that path, so the pack gets its bare stem again.
    for (const char* planted : {"x/../../../outside/pwn", "../moje", "inna", "moje-00000000", ""}) {
        SCOPED_TRACE(planted);
        std::ofstream(index) << planted << "\t/packs/a/moje.txt\n";
        EXPECT_EQ(pack_word("/packs/a/moje.txt", index), "moje");
    }
}

// An index that cannot be read is never saved over: the pack gets a word of its path alone.
TEST(pack_words, an_index_that_cannot_be_read_is_kept_as_it_is) {
    const TempFolder folder;
    const std::filesystem::path index = folder.path() / "paczki.txt";
    // 2 << 20 is 2 MiB of 'x', too large to read as an index, so the word comes from the path
    // alone and carries a suffix.
    const std::string too_large(2 << 20, 'x');
    std::ofstream(index) << too_large;
    const std::string word = pack_word("/packs/a/moje.txt", index.string());
    EXPECT_EQ(word.rfind("moje-", 0), 0u) << word;
    // The unreadable index is left at its size, not saved over.
    EXPECT_EQ(std::filesystem::file_size(index), too_large.size());
    std::filesystem::remove(index);
    std::filesystem::create_directory(index);
    // An index that is a directory yields the same word as before, so the word depends only on the
    // path.
    EXPECT_EQ(pack_word("/packs/a/moje.txt", index.string()), word);
    EXPECT_TRUE(std::filesystem::is_directory(index));
}

}  // namespace
}  // namespace bublarium::testing
