#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ground/texts.hpp"
#include "screens/data_files.hpp"
#include "screens/language.hpp"

namespace bublarium {
namespace {

class language : public ::testing::Test {
protected:
    void TearDown() override { choose_language(Language::pl); }
};

struct TitleCase {
    Language shown;
    std::string rules_title;
    std::string window_title;
};

void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << (c.shown == Language::pl ? "pl" : "en") << "_" << c.rules_title.size() << "_bytes";
}

class shown_title_case : public language, public ::testing::WithParamInterface<TitleCase> {};

// The rules' titles are Polish; the window swaps their words only as it shows them.
TEST_P(shown_title_case, swaps_the_words_of_the_rules_titles) {
    choose_language(GetParam().shown);
    EXPECT_EQ(shown_title(GetParam().rules_title), GetParam().window_title);
}

INSTANTIATE_TEST_SUITE_P(language, shown_title_case,
                         ::testing::Values(TitleCase{Language::pl, "Bublarium 2020      Runda: 3               ->42",
                                                     "Bublarium 2020      Runda: 3               ->42"},
                                           TitleCase{Language::en, "Bublarium 2020      Runda: 3               ->42",
                                                     "Bublarium 2020      Round: 3               ->42"},
                                           TitleCase{Language::en,
                                                     "Replay — Bublarium 2020      Runda: 24                 ->0",
                                                     "Replay — Bublarium 2020      Round: 24                 ->0"},
                                           TitleCase{Language::en, "bublarium", "bublarium"}));

TEST_F(language, polish_until_chosen_otherwise) {
    EXPECT_EQ(shown_language(), Language::pl);
    EXPECT_STREQ(shown_text(TextKey::pauza), "PAUZA\n");
    choose_language(Language::en);
    EXPECT_STREQ(shown_text(TextKey::pauza), "PAUSE\n");
}

TEST_F(language, only_pl_and_en_name_a_language) {
    Language chosen = Language::pl;
    EXPECT_TRUE(language_named("en", chosen));
    EXPECT_EQ(chosen, Language::en);
    EXPECT_TRUE(language_named("pl", chosen));
    EXPECT_EQ(chosen, Language::pl);
    for (const char* other : {"", "EN", "de", "english", "en "}) {
        EXPECT_FALSE(language_named(other, chosen)) << other;
    }
}

// Only the pictures with words come twice; the English ones lie in en/.
TEST_F(language, lettered_pictures_have_an_english_file) {
    EXPECT_EQ(data_path(DataFile::tlomenu3, Language::en), "pliki/en/tlomenu3.bmp");
    EXPECT_EQ(data_path(DataFile::info, Language::en), "pliki/en/info.bmp");
    EXPECT_EQ(data_path(DataFile::info), "pliki/info.bmp");
    EXPECT_EQ(data_path(DataFile::tlomenu, Language::en), "pliki/tlomenu.bmp");
    EXPECT_EQ(data_path(DataFile::kula1, Language::en), "pliki/kula1.bmp");
}

}  // namespace
}  // namespace bublarium
