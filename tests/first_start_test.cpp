/*
 * Checks when offer_how_to_play, given the record table and a marker file path, offers the
 * how-to-play pages: with no records it offers once and writes the marker, and with a record it
 * declines.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "history/records.hpp"
#include "screens/first_start.hpp"
#include "temp_folder.hpp"

namespace bublarium {
namespace {

TEST(first_start, offers_the_pages_once) {
    const testing::TempFolder folder;
    const std::string offered = (folder.path() / how_to_play_offered_file_name).string();
    const RecordTable no_records;
    EXPECT_TRUE(offer_how_to_play(no_records, offered));
    EXPECT_TRUE(std::filesystem::exists(offered));
    // The marker written by the first call makes this second call decline.
    EXPECT_FALSE(offer_how_to_play(no_records, offered));
}

TEST(first_start, a_player_with_a_record_is_not_offered_them) {
    const testing::TempFolder folder;
    const std::string offered = (folder.path() / how_to_play_offered_file_name).string();
    RecordTable records;
    records.keep(round_count, {120, 9});
    // A kept record declines the offer before any marker is written.
    EXPECT_FALSE(offer_how_to_play(records, offered));
    EXPECT_FALSE(std::filesystem::exists(offered));
}

}  // namespace
}  // namespace bublarium
