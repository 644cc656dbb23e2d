// Two games in one data folder: the second saves nothing, so that neither undoes what the other saved.
#include <gtest/gtest.h>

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
    ASSERT_TRUE(lock_data_folder(lock)) << "the first game takes the folder";
    EXPECT_EXIT(
        {
            if (lock_data_folder(lock)) std::exit(3);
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

}  // namespace
}  // namespace bublarium::testing
