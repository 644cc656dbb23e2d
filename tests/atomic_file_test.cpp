// Files written whole or not at all, never through a link someone planted beside them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/atomic_file.hpp"
#include "files/backup_copy.hpp"
#include "tests/temp_folder.hpp"

namespace bublarium::testing {
namespace {

namespace fs = std::filesystem;

// The whole file as text. A missing file reads as an empty string.
std::string text_of(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// In each case a link is planted at the target's temporary name, target + ".tmp", before the
// write. The write must still leave a regular file holding the new text and nothing at all at the
// temporary name.
TEST(AtomicFile, APlantedTemporaryLinkIsNeverWrittenThrough) {
    const TempFolder folder;
    const fs::path outside = folder.path() / "outside";
    fs::create_directory(outside);
    const fs::path victim = outside / "victim.txt";
    std::ofstream(victim) << "precious";
    const fs::path target = folder.path() / "rekordy-moje.txt";
    struct Case {
        const char* name;
        fs::path points_to;
    };
    for (const Case& c : {Case{"to a file", victim}, Case{"dangling", outside / "made_here.txt"}}) {
        SCOPED_TRACE(c.name);
        // Removes the link left by the previous case, or create_symlink would fail on a name
        // already taken.
        fs::remove(target.string() + ".tmp");
        fs::create_symlink(c.points_to, target.string() + ".tmp");
        ASSERT_TRUE(write_file_atomically(target.string(), "1 100 5\n"));
        EXPECT_EQ(text_of(target), "1 100 5\n");
        EXPECT_FALSE(fs::is_symlink(target));
        // symlink_status sees the link itself, so even a dangling link left behind would count as
        // existing.
        EXPECT_FALSE(fs::exists(fs::symlink_status(target.string() + ".tmp")));
    }
    // After both cases, the file the first link pointed to keeps its text, and the second link's
    // destination was never created.
    EXPECT_EQ(text_of(victim), "precious");
    EXPECT_FALSE(fs::exists(outside / "made_here.txt"));
}

// A link in the target's place is replaced by the file: what it pointed to stays as it was.
TEST(AtomicFile, ALinkInTheFilesPlaceIsReplacedNotFollowed) {
    const TempFolder folder;
    const fs::path victim = folder.path() / "victim.txt";
    std::ofstream(victim) << "precious";
    const fs::path target = folder.path() / "ustawienia.txt";
    // Before the write, the target name itself is a link to victim.
    fs::create_symlink(victim, target);
    ASSERT_TRUE(write_file_atomically(target.string(), "efekty 1\nmuzyka 0\n"));
    EXPECT_FALSE(fs::is_symlink(target));
    EXPECT_EQ(text_of(victim), "precious");
}

// Three backups of changing contents take .bak, then .bak.1, then .bak.2, each holding the text at
// its time. keep_backup returns the copy's name, and an empty name means failure with the reason
// put in why.
TEST(BackupCopy, EachCopyTakesTheNextFreeNumber) {
    const TempFolder folder;
    const fs::path file = folder.path() / "liczby.txt";
    for (const char* text : {"1 x", "1 y", "1 z"}) {
        std::ofstream(file) << text;
        std::string why;
        EXPECT_FALSE(keep_backup(file.string(), why).empty()) << why;
    }
    EXPECT_EQ(text_of(file.string() + ".bak"), "1 x");
    EXPECT_EQ(text_of(file.string() + ".bak.1"), "1 y");
    EXPECT_EQ(text_of(file.string() + ".bak.2"), "1 z");
    // The backup's temporary .bak.part is gone after each copy.
    EXPECT_FALSE(fs::exists(file.string() + ".bak.part"));
}

// The copy's own temporary name is made afresh too: a link planted there is neither written through
// nor left to make a file wherever it points.
TEST(BackupCopy, APlantedLinkAtTheCopysTemporaryNameIsNeverWrittenThrough) {
    const TempFolder folder;
    const fs::path outside = folder.path() / "outside";
    fs::create_directory(outside);
    const fs::path victim = outside / "victim.txt";
    std::ofstream(victim) << "precious";
    const fs::path file = folder.path() / "liczby.txt";
    std::ofstream(file) << "1 1 0 ";
    struct Case {
        const char* name;
        std::string (*copy)(const std::string&, std::string&);
        std::string partial;
        fs::path points_to;
        std::string copy_name;
    };
    // The file stays between cases, so each expected copy name follows the previous case's: .bak
    // then .bak.1 for backups, .1 then .2 for numbered copies. A numbered copy's temporary name is
    // file + ".part".
    const Case cases[] = {
        {"backup, link to a file", keep_backup, file.string() + ".bak.part", victim, file.string() + ".bak"},
        {"backup, dangling link", keep_backup, file.string() + ".bak.part", outside / "made_here.txt",
         file.string() + ".bak.1"},
        {"numbered copy, link to a file", keep_numbered_copy, file.string() + ".part", victim, file.string() + ".1"},
        {"numbered copy, dangling link", keep_numbered_copy, file.string() + ".part", outside / "made_here.txt",
         file.string() + ".2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's link at this name is gone, as checked below, so planting a new one
        // here cannot collide.
        fs::create_symlink(c.points_to, c.partial);
        std::string why;
        EXPECT_EQ(c.copy(file.string(), why), c.copy_name) << why;
        EXPECT_EQ(text_of(c.copy_name), "1 1 0 ");
        // symlink_status so a dangling link left at the temporary name would also fail the check.
        EXPECT_FALSE(fs::exists(fs::symlink_status(c.partial)));
    }
    EXPECT_EQ(text_of(victim), "precious");
    EXPECT_FALSE(fs::exists(outside / "made_here.txt"));
}

// A folder, a FIFO or a device named as the file to write is refused and stays what it was.
TEST(AtomicFile, AnOutputThatIsNoRegularFileIsRefused) {
    const TempFolder folder;
    const fs::path fifo = folder.path() / "kolejka";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const fs::path sub = folder.path() / "folder";
    fs::create_directory(sub);
    // A FIFO, a folder and a character device: none of them is a regular file.
    for (const fs::path& path : {fifo, sub, fs::path("/dev/null")}) {
        SCOPED_TRACE(path.string());
        EXPECT_FALSE(write_file_atomically(path.string(), "x"));
        // A refused write leaves no temporary file behind either.
        EXPECT_FALSE(fs::exists(path.string() + ".tmp"));
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(sub));
    // The folder is still empty, so nothing was written inside it.
    EXPECT_TRUE(fs::is_empty(sub));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

}  // namespace
}  // namespace bublarium::testing
