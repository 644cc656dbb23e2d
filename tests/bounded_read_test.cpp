// The read edge: a regular file is read whole or its start, never more than its kind holds; anything else
// (a FIFO, a device, a folder) is refused at once with the reason, and nothing is said on its own.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "files/bounded_read.hpp"
#include "files/printable_text.hpp"
#include "tests/temp_folder.hpp"

namespace bublarium::testing {
namespace {

namespace fs = std::filesystem;

constexpr long long gigabyte = 1024LL * 1024 * 1024;
constexpr FileKind small_kind{"a test file", 8};

std::string written(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

struct ReadCase {
    const char* name;
    std::function<std::string(const fs::path& folder)> make;  // the path read
    std::string text;     // what is read
    std::string problem;  // why nothing is, in part; empty when it is read
    bool missing = false;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class WholeFile : public ::testing::TestWithParam<ReadCase> {};

TEST_P(WholeFile, IsReadOrRefusedWithItsReason) {
    const TempFolder folder;
    const std::string path = GetParam().make(folder.path());
    // A FIFO opened for reading would wait for a writer: the alarm turns such a hang into a failure.
    alarm(10);
    const FileText read = read_whole_file(path, small_kind);
    alarm(0);
    EXPECT_EQ(read.text, GetParam().text);
    if (GetParam().problem.empty()) {
        EXPECT_EQ(read.problem, "");
    } else {
        EXPECT_NE(read.problem.find(GetParam().problem), std::string::npos) << read.problem;
    }
    EXPECT_EQ(read.missing, GetParam().missing);
    EXPECT_FALSE(read.cut_short);
}

INSTANTIATE_TEST_SUITE_P(
    bounded_read, WholeFile,
    ::testing::Values(
        ReadCase{"as_large_as_its_kind_holds", [](const fs::path& f) { return written(f / "a", "12345678"); },
                 "12345678", ""},
        ReadCase{"empty", [](const fs::path& f) { return written(f / "a", ""); }, "", ""},
        ReadCase{"one_byte_more", [](const fs::path& f) { return written(f / "a", "123456789"); }, "",
                 "9 bytes, more than a test file holds (at most 8)"},
        ReadCase{"a_gigabyte_refused_before_reading",
                 [](const fs::path& f) {
                     const std::string path = written(f / "a", "");
                     fs::resize_file(path, gigabyte);
                     return path;
                 },
                 "", std::to_string(gigabyte) + " bytes, more than a test file holds"},
        // A kernel file says it is empty: its bytes are counted as they are read.
        ReadCase{"counted_while_read", [](const fs::path&) { return std::string("/proc/self/status"); }, "",
                 "over 8 bytes, more than a test file holds (at most 8)"},
        ReadCase{"through_a_link",
                 [](const fs::path& f) {
                     fs::create_symlink(written(f / "a", "linked"), f / "b");
                     return (f / "b").string();
                 },
                 "linked", ""},
        ReadCase{"missing", [](const fs::path& f) { return (f / "a").string(); }, "", "No such file", true},
        ReadCase{"inside_a_file", [](const fs::path& f) { return (fs::path(written(f / "a", "x")) / "b").string(); },
                 "", "Not a directory", true},
        ReadCase{"directory",
                 [](const fs::path& f) {
                     fs::create_directory(f / "a");
                     return (f / "a").string();
                 },
                 "", "it is a directory, not a regular file"},
        ReadCase{"fifo",
                 [](const fs::path& f) {
                     ::mkfifo((f / "a").c_str(), 0600);
                     return (f / "a").string();
                 },
                 "", "it is a FIFO, not a regular file"},
        ReadCase{"endless_device", [](const fs::path&) { return std::string("/dev/zero"); }, "",
                 "it is a character device, not a regular file"}));

TEST(BoundedRead, TheStartOfAFileIsReadHoweverLargeItIs) {
    const TempFolder folder;
    const std::string path = written(folder.path() / "a", "first line\nsecond\n");
    fs::resize_file(path, gigabyte);
    const FileText start = read_file_start(path, 11);
    EXPECT_EQ(start.text, "first line\n");
    EXPECT_EQ(start.problem, "");
    EXPECT_EQ(read_file_start(path, 0).text, "");
    EXPECT_EQ(read_file_start("/proc/sys/kernel/ostype", 100).text, "Linux\n");

    ::mkfifo((folder.path() / "fifo").c_str(), 0600);
    alarm(10);
    EXPECT_EQ(read_file_start((folder.path() / "fifo").string(), 11).problem, "it is a FIFO, not a regular file");
    alarm(0);
}

TEST(PrintableText, ControlCharactersAndBrokenUtf8BecomeQuestionMarksAndLongTextIsCut) {
    struct Case {
        std::string text;
        std::size_t most;
        std::string shown;
    };
    const Case cases[] = {
        {"replay.txt:3: unknown input", 100, "replay.txt:3: unknown input"},
        {"Zażółć gęślą jaźń", 100, "Zażółć gęślą jaźń"},
        // An escape sequence that would retitle a terminal.
        {"\x1b]2;pwned\x07", 100, "?]2;pwned?"},
        {"a\tb\r\nc\x7f", 100, "a?b??c?"},
        {"\xc2\x9b" "31m", 100, "?31m"},  // the C1 control that starts a terminal's command
        {"\xff\xfe", 100, "??"},
        {"ends inside \xc5", 100, "ends inside ?"},
        {"abcdefghij", 10, "abcdefghij"},
        {"abcdefghijk", 10, "abcdefg..."},
        {"żżżżżżż", 8, "żż..."},  // never cut inside a character
        {std::string(16 * 1024 * 1024, 'x'), longest_message, std::string(longest_message - 3, 'x') + "..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(printable_text(c.text, c.most), c.shown) << c.text.substr(0, 40);
    }
}

}  // namespace
}  // namespace bublarium::testing
