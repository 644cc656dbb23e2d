// Two games in one data folder: the second saves nothing, so that neither undoes what the other saved.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "files/folder_lock.hpp"
#include "files/refused_saves.hpp"
#include "history/records_file.hpp"
#include "menus/progress_file.hpp"
#include "tests/temp_folder.hpp"

namespace bublarium::testing {
namespace {

std::string text_of(const std::filesystem::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Held saves last for the process: the second game runs in a child process of its own.
TEST(SharedFolder, TheSecondGameSavesNoProgressNoRecordsAndSaysSoOnce) {
    const TempFolder folder;
    const std::string lock = (folder.path() / folder_lock_file_name).string();
    const std::string progress = (folder.path() / "liczby.txt").string();
    const std::string records = (folder.path() / "rekordy.txt").string();
    std::ofstream(progress) << "1 1 1 ";
    std::string why;
    ASSERT_EQ(lock_data_folder(why, lock), FolderLock::held) << "the first game takes the folder";
    EXPECT_EXIT(
        {
            std::string why_not;
            if (lock_data_folder(why_not, lock) != FolderLock::held_by_another) std::exit(3);
            hold_saves("the game is open in another window already");
            RoundFlags flags{};
            flags[1] = true;
            save_progress(RoundsInPlay{progress}, flags);
            RecordTable best;
            best.keep(1, {100, 5});
            if (save_records(records, best)) std::exit(4);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "the game is open in another window already\n$");
    EXPECT_EQ(text_of(progress), "1 1 1 ");
    EXPECT_FALSE(std::filesystem::exists(records));
}

// A lock file that is not a regular file of the game's is not taken as one: the game is told it cannot
// lock, and why, rather than playing on as if it held the folder.
TEST(SharedFolder, ALockFileThatIsNoFileOfTheGamesIsNotTaken) {
    const TempFolder folder;
    const std::filesystem::path victim = folder.path() / "victim.txt";
    std::ofstream(victim) << "precious";
    const std::filesystem::path lock = folder.path() / folder_lock_file_name;
    struct Case {
        const char* name;
        void (*plant)(const std::filesystem::path& lock, const std::filesystem::path& victim);
        const char* says;
    };
    const Case cases[] = {
        {"a link to a file", [](const auto& at, const auto& to) { std::filesystem::create_symlink(to, at); },
         "it is a link"},
        {"a dangling link",
         [](const auto& at, const auto& to) { std::filesystem::create_symlink(to.string() + ".none", at); },
         "it is a link"},
        {"a folder", [](const auto& at, const auto&) { std::filesystem::create_directory(at); }, "Is a directory"},
        {"a FIFO", [](const auto& at, const auto&) { ::mkfifo(at.c_str(), 0644); }, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(lock);
        c.plant(lock, victim);
        std::string why;
        EXPECT_EQ(lock_data_folder(why, lock.string()), FolderLock::cannot_be_taken);
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_NE(why.find(folder_lock_file_name), std::string::npos) << why;
    }
    EXPECT_EQ(text_of(victim), "precious");
    EXPECT_FALSE(std::filesystem::exists(victim.string() + ".none"));
}

}  // namespace
}  // namespace bublarium::testing
