// The settings kept in ustawienia.txt: read back, older files, defaults for a missing or bad file, saved whole.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "screens/settings_file.hpp"
#include "tests/temp_folder.hpp"

namespace bublarium::testing {
namespace {

// Each test makes its own TempFolder, so the file named here never carries over from another test.
std::string settings_path(const TempFolder& folder) { return (folder.path() / "ustawienia.txt").string(); }

// Binary mode writes the bytes exactly as given, with no line-end translation. The temporary
// stream closes at the end of the statement, so the file is complete before any read that follows.
void write_file(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string, so a
// missing .bak fails the comparison further down rather than throwing.
std::string file_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// What the game says on standard error while it lives, read once.
class Said {
public:
    // Google Test allows only one stderr capture at a time, so one Said's text must be taken
    // before the next Said is built. The failed-save test below keeps to that order.
    Said() { ::testing::internal::CaptureStderr(); }
    // Ending the capture here means output after the test, or after a failed assertion, reaches
    // stderr again.
    ~Said() { str(); }
    // A copy would try to end the same capture a second time.
    Said(const Said&) = delete;
    Said& operator=(const Said&) = delete;
    // The first call ends the capture and keeps its text. Later calls return that same text, and
    // nothing printed after the first call is seen.
    const std::string& str() {
        if (!taken_) {
            text_ = ::testing::internal::GetCapturedStderr();
            taken_ = true;
        }
        return text_;
    }

private:
    std::string text_;
    bool taken_ = false;
};

// Counts newline characters, so one error message ending in a line end counts as 1, while "a\nb"
// also counts as 1.
int lines(const std::string& text) {
    int count = 0;
    for (const char c : text) count += c == '\n';
    return count;
}

// With no file, both switches keep their default of on, and nothing is printed.
TEST(SettingsFile, AMissingFileMeansEverythingOnWithoutAWord) {
    const TempFolder folder;
    Said errors;
    const Settings settings = read_settings(settings_path(folder));
    EXPECT_TRUE(settings.efekty);
    EXPECT_TRUE(settings.muzyka);
    EXPECT_EQ(errors.str(), "");
}

TEST(SettingsFile, SavedSwitchesReadBack) {
    const TempFolder folder;
    const std::string path = settings_path(folder);
    // Each pair is saved over the same path. The whole-file check after the loop therefore sees
    // the last pair, false and false.
    for (const auto& [efekty, muzyka] : {std::pair{false, true}, std::pair{true, false}, std::pair{false, false}}) {
        Settings saved;
        saved.efekty = efekty;
        saved.muzyka = muzyka;
        Said errors;
        ASSERT_TRUE(save_settings(path, saved));
        const Settings read = read_settings(path);
        EXPECT_EQ(read.efekty, saved.efekty);
        EXPECT_EQ(read.muzyka, saved.muzyka);
        EXPECT_EQ(errors.str(), "");
    }
    // The other fields appear with their defaults. No jezyk line is written while jezyk keeps its
    // default.
    EXPECT_EQ(file_text(path), "efekty 0\nmuzyka 0\nglosnosc 100\npelny_ekran 0\nskala 0\ncelowanie_klawiatura 1\n"
                               "pomoc_celowania 0\n");
    // Exactly one entry in the folder means the save left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
        << "no temporary file is left beside it";
}

TEST(SettingsFile, FilesAsAPersonMightWriteThem) {
    const struct {
        const char* text;
        bool efekty;
        bool muzyka;
    } cases[] = {
        {"muzyka 0\nefekty 1\n", true, false},
        {"efekty 0", false, true},  // no line end, the other switch left at its default
        {"\nefekty 0\n\nmuzyka 0\n", false, false},
        {"", true, true},
    };
    // Key order, a missing final line end, blank lines and an empty file are all accepted. Any
    // switch not named keeps its default.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TempFolder folder;
        write_file(settings_path(folder), c.text);
        Said errors;
        const Settings settings = read_settings(settings_path(folder));
        EXPECT_EQ(settings.efekty, c.efekty);
        EXPECT_EQ(settings.muzyka, c.muzyka);
        EXPECT_EQ(errors.str(), "");
    }
}

// Every setting, one at a time changed from its default, is written and read back as it was.
TEST(SettingsFile, EachSettingReadsBackAndTheFileSaysIt) {
    const struct {
        const char* line;
        Settings settings;
    } cases[] = {
        {"efekty 0", [] { Settings s; s.efekty = false; return s; }()},
        {"muzyka 0", [] { Settings s; s.muzyka = false; return s; }()},
        {"glosnosc 0", [] { Settings s; s.glosnosc = 0; return s; }()},
        {"glosnosc 70", [] { Settings s; s.glosnosc = 70; return s; }()},
        {"pelny_ekran 1", [] { Settings s; s.pelny_ekran = true; return s; }()},
        {"skala 12", [] { Settings s; s.skala = 12; return s; }()},
        {"jezyk pt_BR", [] { Settings s; s.jezyk = "pt_BR"; return s; }()},
        {"celowanie_klawiatura 0", [] { Settings s; s.celowanie_klawiatura = false; return s; }()},
        {"pomoc_celowania 1", [] { Settings s; s.pomoc_celowania = true; return s; }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const TempFolder folder;
        const std::string path = settings_path(folder);
        Said errors;
        ASSERT_TRUE(save_settings(path, c.settings));
        // The appended "\n" makes the whole value match, so "glosnosc 70" could not pass by
        // matching the start of a longer number.
        EXPECT_NE(file_text(path).find(std::string(c.line) + "\n"), std::string::npos) << file_text(path);
        EXPECT_TRUE(read_settings(path) == c.settings);
        // A file holding only this line must read back equal too, which shows that every unnamed
        // setting falls back to its default.
        write_file(path, std::string(c.line) + "\n");
        EXPECT_TRUE(read_settings(path) == c.settings) << "a file of that one line";
        EXPECT_EQ(errors.str(), "");
    }
}

TEST(SettingsFile, ACorruptFileMeansTheDefaultsAndOneLineNamingThePlace) {
    const struct {
        const char* text;
        const char* place;
    } cases[] = {
        {"efekty 0\nmuzyka tak\n", "line 2"}, {"efekty 0 1\n", "line 1"},
        {"glosnosc 101\n", "line 1"},         {"efekty\n", "line 1"},
        {"skala 13\n", "line 1"},             {"jezyk ../../x\n", "line 1"},
        {"glosnosc -10\n", "line 1"},         {"pelny_ekran 2\n", "line 1"},
        {"efekty 1\nglosnosc 1000000000000\n", "line 2"},
        {"muzyka 0\n\xff\xfe\n", "line 2"},
    };
    // One bad line rejects the whole file, including good lines before it. Ranges show up in the
    // cases: skala 12 is accepted and 13 is not, and glosnosc must stay within 0 to 100.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TempFolder folder;
        write_file(settings_path(folder), c.text);
        Said errors;
        const Settings settings = read_settings(settings_path(folder));
        EXPECT_TRUE(settings.efekty);
        EXPECT_TRUE(settings.muzyka) << "the defaults, not what the good lines said";
        EXPECT_EQ(lines(errors.str()), 1) << errors.str();
        // The single error line must name the file path followed by the line number of the first
        // bad line.
        EXPECT_NE(errors.str().find(settings_path(folder) + " " + c.place), std::string::npos) << errors.str();
        // The rejected file is copied byte for byte to the same path with ".bak" added.
        EXPECT_EQ(file_text(settings_path(folder) + ".bak"), c.text) << "the player's file is copied aside";
    }
}

// Opening a FIFO for reading blocks until a writer appears, so this test would hang if
// read_settings opened the path before checking what kind of file it is.
TEST(SettingsFile, NoRegularFileMeansTheDefaultsAndOneLineWithoutWaiting) {
    const TempFolder folder;
    const std::string fifo = (folder.path() / "fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, folder.path().string()}) {
        SCOPED_TRACE(path);
        Said errors;
        const Settings settings = read_settings(path);
        EXPECT_TRUE(settings.efekty);
        EXPECT_TRUE(settings.muzyka);
        EXPECT_EQ(lines(errors.str()), 1) << errors.str();
        EXPECT_NE(errors.str().find(path + ": it is a"), std::string::npos) << errors.str();
    }
}

// The save goes through a file at path + ".tmp". When that fails, it returns false, prints one
// line naming the path and leaves the old file untouched.
TEST(SettingsFile, AFailedSaveLeavesTheOldFileWholeAndSaysSoOnce) {
    const TempFolder folder;
    const std::string path = settings_path(folder);
    write_file(path, "efekty 0\nmuzyka 1\n");
    // The temporary file cannot be written where a folder of its name stands.
    std::filesystem::create_directory(path + ".tmp");
    Said errors;
    Settings muted;
    muted.muzyka = false;
    EXPECT_FALSE(save_settings(path, muted));
    EXPECT_EQ(lines(errors.str()), 1) << errors.str();
    EXPECT_NE(errors.str().find(path), std::string::npos);
    EXPECT_EQ(file_text(path), "efekty 0\nmuzyka 1\n");

    // Built only after errors.str() above has ended the first capture.
    Said no_folder;
    EXPECT_FALSE(save_settings((folder.path() / "missing" / "ustawienia.txt").string(), {}));
    EXPECT_EQ(lines(no_folder.str()), 1) << no_folder.str();
}

}  // namespace
}  // namespace bublarium::testing
