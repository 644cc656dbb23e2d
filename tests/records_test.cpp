// Records: the best score and the fewest shots of each round's wins, kept in rekordy.txt.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "game/start_round.hpp"
#include "history/records_file.hpp"
#include "files/atomic_file.hpp"
#include "files/refused_saves.hpp"
#include "tests/window_session.hpp"

namespace bublarium::testing {
namespace {

namespace fs = std::filesystem;

// Binary mode writes the text byte for byte, with no newline translation.
void write_text(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// The score and the shot count are compared separately. For example, 600 points in 25 shots
// against 500 in 20 raises the score to 600 and keeps 20 shots, and the win still counts as a
// record.
TEST(Records, EachBestIsKeptOnItsOwnAndNeverLowered) {
    struct Case {
        Record won;
        bool set;
        Record kept;
    };
    // Against a record of 500 points in 20 shots.
    const Case cases[] = {
        {{600, 25}, true, {600, 20}},  {{400, 15}, true, {500, 15}},  {{700, 10}, true, {700, 10}},
        {{500, 20}, false, {500, 20}}, {{300, 30}, false, {500, 20}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty table, so one case cannot leave a record behind for the
        // next.
        RecordTable records;
        EXPECT_TRUE(records.beaten_by(7, {500, 20})) << "the first win always sets a record";
        ASSERT_TRUE(records.keep(7, {500, 20}));
        EXPECT_EQ(records.beaten_by(7, c.won), c.set);
        EXPECT_EQ(records.keep(7, c.won), c.set);
        EXPECT_EQ(records.of(7)->score, c.kept.score) << c.won.score << " points, " << c.won.shots << " shots";
        EXPECT_EQ(records.of(7)->shots, c.kept.shots) << c.won.score << " points, " << c.won.shots << " shots";
        // Round 6 never had a win, so it must have no record at all, not even an empty one.
        EXPECT_FALSE(records.of(6).has_value());
    }
}

// The word for shots follows Polish plurals. One takes "strzał"; a count ending in 2 to 4 takes
// "strzały", except 12 to 14; every other count, zero included, takes "strzałów". So 22 and 104
// take "strzały", while 14 and 113 take "strzałów".
TEST(Records, TheWheelSaysTheRecordWithTheShotsInPolish) {
    const std::pair<int, const char*> cases[] = {
        {1, "Rekord: 640 pkt, 1 strzał"},      {2, "Rekord: 640 pkt, 2 strzały"},
        {4, "Rekord: 640 pkt, 4 strzały"},     {5, "Rekord: 640 pkt, 5 strzałów"},
        {12, "Rekord: 640 pkt, 12 strzałów"},  {14, "Rekord: 640 pkt, 14 strzałów"},
        {22, "Rekord: 640 pkt, 22 strzały"},   {25, "Rekord: 640 pkt, 25 strzałów"},
        {0, "Rekord: 640 pkt, 0 strzałów"},    {113, "Rekord: 640 pkt, 113 strzałów"},
        {104, "Rekord: 640 pkt, 104 strzały"},
    };
    for (const auto& [shots, text] : cases) {
        EXPECT_EQ(record_text({640, shots}), text);
    }
}

// A missing file reads as an empty table. A save goes through a ".tmp" file beside the target, and
// that file must be gone once the save returns.
TEST(Records, TheFileReadsBackWhatWasSaved) {
    const TempFolder folder;
    const std::string path = (folder.path() / records_file_name).string();
    EXPECT_FALSE(load_records(path).of(1).has_value()) << "no file, no records";
    RecordTable records;
    records.keep(1, {1234, 12});
    records.keep(24, {0, 348});
    ASSERT_TRUE(save_records(path, records));
    const RecordTable read = load_records(path);
    EXPECT_EQ(read.of(1)->score, 1234);
    EXPECT_EQ(read.of(1)->shots, 12);
    EXPECT_EQ(read.of(24)->shots, 348);
    EXPECT_FALSE(read.of(2).has_value());
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

// In each case, lines that cannot be read go to the first free numbered ".bad" file, and an
// existing ".bad" is left alone. A single stderr line names the problem and that file. The records
// file is rewritten without those lines, and the round on a good line keeps its record. For a
// duplicate round, the first line wins.
TEST(Records, LinesThatDoNotReadAreMovedAsideOnceWithOneLineAndTheOthersAreKept) {
    struct Case {
        const char* text;
        const char* names;  // what the message must say
        const char* aside;  // the lines set aside
        int kept_round;     // a round whose record stays, 0 for none
    };
    const Case cases[] = {
        {"1 100 5\nabc\n", "line 2", "abc\n", 1},
        {"1 100\n", "line 1", "1 100\n", 0},
        {"25 100 5\n3 10 2\n", "no round 25", "25 100 5\n", 3},
        {"1 100 5\n1 200 4\n", "a second", "1 200 4\n", 1},
        {"3 -1 5\n", "negative", "3 -1 5\n", 0},
        {"3 100 5 7\n", "line 1", "3 100 5 7\n", 0},
        {"3 100 5.5\n", "line 1", "3 100 5.5\n", 0},
        {"# runda\n\n0 1 1\n2 5 5\n", "line 3", "0 1 1\n", 2},
    };
    for (const Case& c : cases) {
        const TempFolder folder;
        const fs::path path = folder.path() / records_file_name;
        write_text(path, c.text);
        // An older set-aside file is never replaced: the new one takes the next number.
        write_text(path.string() + ".bad", "older\n");
        ::testing::internal::CaptureStderr();
        const RecordTable records = load_records(path.string());
        const std::string err = ::testing::internal::GetCapturedStderr();
        SCOPED_TRACE(err);
        EXPECT_NE(err.find(c.names), std::string::npos);
        EXPECT_NE(err.find("rekordy.txt.bad.1"), std::string::npos);
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
        // The file left behind holds exactly what the table would write, so no bad line remains in
        // it.
        EXPECT_EQ(file_text(path.string()), records_text(records)) << "the lines are moved out of the file";
        EXPECT_EQ(file_text(path.string() + ".bad"), "older\n");
        EXPECT_EQ(file_text(path.string() + ".bad.1"), c.aside);
        for (int round = 1; round <= round_count; ++round) {
            EXPECT_EQ(records.of(round).has_value(), round == c.kept_round) << "round " << round;
        }
        // The next start finds them moved already: no second copy, nothing said.
        ::testing::internal::CaptureStderr();
        // The rewritten file now reads cleanly, so a second load prints nothing and makes no
        // ".bad.2".
        const RecordTable again = load_records(path.string());
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_FALSE(fs::exists(path.string() + ".bad.2"));
        EXPECT_EQ(records_text(again), records_text(records));
    }
}

// A second game holding no lock leaves the lines where they are: the first one moves them.
TEST(Records, LinesThatDoNotReadStayWhileAnotherGameHoldsTheFolder) {
    const TempFolder folder;
    const fs::path path = folder.path() / records_file_name;
    write_text(path, "1 100 5\nabc\n");
    // The block runs in a child process. Exit code 0 shows that round 1's record was still read
    // while saves were held. The expected message says the bad line was left in the file.
    EXPECT_EXIT(
        {
            hold_saves("the game is open in another window already");
            const RecordTable records = load_records(path.string());
            std::exit(records.of(1) ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "line 2: not 'round score shots' \\(1 such lines\\); left in the file");
    // These checks run in the parent after the child exits, so the file on disk is exactly what
    // the child left.
    EXPECT_EQ(file_text(path.string()), "1 100 5\nabc\n");
    EXPECT_FALSE(fs::exists(path.string() + ".bad"));
}

// A records file that failed to read must not be overwritten by a later save, not even by one that
// brings a new record.
TEST(Records, AFileThatCannotBeReadIsNeverSavedOver) {
    const TempFolder folder;
    const fs::path path = folder.path() / records_file_name;
    // A FIFO does not read as a file, yet a rename would replace it like one.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    ::testing::internal::CaptureStderr();
    const RecordTable read = load_records(path.string());
    RecordTable won = read;
    won.keep(2, {500, 9});
    // Both saves are refused, each with its own error line. A refusal is not remembered silently
    // after the first.
    EXPECT_FALSE(save_records(path.string(), won));
    EXPECT_FALSE(save_records(path.string(), won));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("could not be read"), std::string::npos) << err;
    EXPECT_TRUE(fs::is_fifo(path));
}

// A '#' after the three numbers is allowed on a record line and does not make the line bad.
TEST(Records, ACommentAfterARecordIsThePlayersOwn) {
    std::istringstream text("3 700 20 # my best!\n");
    const RecordsReading reading = parse_records(text);
    EXPECT_TRUE(reading.bad_lines.empty());
    ASSERT_TRUE(reading.records.of(3).has_value());
    EXPECT_EQ(reading.records.of(3)->score, 700);
}

// The directory named like the temporary file blocks the write before the rename, so the old text
// stays as it was.
TEST(Records, AFailedSaveLeavesTheOldFileWhole) {
    const TempFolder folder;
    const fs::path path = folder.path() / records_file_name;
    write_text(path, "1 100 5\n");
    // The temporary file cannot be made where a folder of its name stands.
    fs::create_directory(path.string() + ".tmp");
    RecordTable better;
    better.keep(1, {900, 3});
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(write_file_atomically(path.string(), records_text(better)));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot save " + path.string()), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(file_text(path.string()), "1 100 5\n");
}

// Round 1 won in the window, until the round menu opens; what the win counted as the menu opened.
Record win_round_1(WindowSession& w, bool& new_record_shown) {
    choose_round(w.s, 1);
    kit::Bot player = random_player(1);
    // Closing the window when the round menu opens ends w.run right after the round's end has been
    // handled.
    w.window.on_round_menu = [&w](State&) { w.window.close_window(); };
    // The score -1 marks that no frame ever showed a win.
    Record won{-1, -1};
    w.run(20000, [&](long long f) {
        w.window.play(player.decide(w.s, f));
        // This is taken on every frame while s.wygrana is set, so the value kept is the one from
        // the last frame before the menu.
        if (w.s.wygrana) won = round_record(w.s);
        // Once a new record has been seen on any frame, the flag stays set.
        new_record_shown = new_record_shown || w.history.new_record(w.s);
    });
    EXPECT_NE(won.score, -1) << "round 1 was not won";
    return won;
}

TEST(Records, AWinSetsTheRecordWhichIsKeptForTheNextGame) {
    WindowSession w;
    bool shown = false;
    const Record won = win_round_1(w, shown);
    EXPECT_TRUE(shown) << "Nowy rekord! with the win";
    const std::string text = file_text(w.records_path());
    // The first line of the file is skipped, and the record is read from the second line.
    std::istringstream line(text.substr(text.find('\n') + 1));
    int round = 0, score = 0, shots = 0;
    line >> round >> score >> shots;
    EXPECT_EQ(round, 1);
    EXPECT_EQ(score, won.score);
    EXPECT_EQ(shots, won.shots);
    EXPECT_NE(w.replay_files()[0].find("_wygrana_rekord.txt"), std::string::npos);

    // A new history built from the same paths stands for the next start of the game reading the
    // saved file.
    const RoundHistory next_game(w.records_path(), w.replay_folder());
    ASSERT_TRUE(next_game.records().of(1).has_value());
    EXPECT_EQ(next_game.records().of(1)->score, score);
    EXPECT_EQ(next_game.records().of(1)->shots, shots);
}

TEST(Records, AWinBelowTheRecordChangesNothing) {
    // 999999 points in a single shot leaves this win nothing to improve, so the file must come
    // back byte for byte, header line included.
    const std::string unbeaten = "# runda punkty strzaly\n1 999999 1\n";
    WindowSession w(unbeaten);
    bool shown = false;
    win_round_1(w, shown);
    EXPECT_FALSE(shown);
    EXPECT_EQ(file_text(w.records_path()), unbeaten);
    EXPECT_NE(w.replay_files()[0].find("_wygrana.txt"), std::string::npos);
}

}  // namespace
}  // namespace bublarium::testing
