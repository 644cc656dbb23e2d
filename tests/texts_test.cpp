#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "ground/texts.hpp"
#include "ground/window_title.hpp"
#include "tests/catalogue_languages.hpp"

namespace bublarium {
namespace {

// Whether the bytes are whole UTF-8 sequences, so that the window's conversion loses nothing.
bool whole_utf8(const std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) return false;
        }
        i += length;
    }
    return true;
}

TEST(texts, every_key_has_a_whole_text_in_every_language) {
    for (const Language& language : catalogue_languages()) {
        for (std::size_t n = 0; n < texts.size(); ++n) {
            const std::string words = text(static_cast<TextKey>(n), language);
            EXPECT_FALSE(words.empty()) << language.code() << " key " << n;
            EXPECT_TRUE(whole_utf8(words)) << language.code() << " key " << n << ": " << words;
        }
    }
}

// The languages the game ships are complete: a text missing from one would show in Polish.
TEST(texts, every_catalogue_translates_every_text) {
    for (const Language& language : catalogue_languages()) {
        const Catalogue* catalogue = catalogue_of(language.code());
        ASSERT_NE(catalogue, nullptr) << language.code();
        for (const TextEntry& entry : texts) {
            EXPECT_NE(catalogue->find(entry.pl), nullptr) << language.code() << ": " << entry.pl;
        }
        EXPECT_NE(catalogue->find("strzał", "strzały", 5), nullptr) << language.code();
    }
}

// A text left in Polish in a translation shows as the same bytes.
TEST(texts, the_languages_differ_where_a_word_is_translated) {
    catalogue_languages();
    for (const TextKey key : {TextKey::runda, TextKey::punkty, TextKey::koniec_gry, TextKey::wygrana,
                              TextKey::dalej, TextKey::nowy_rekord, TextKey::main_menu_title,
                              TextKey::entry_play, TextKey::lod_second}) {
        for (const char* code : {"en", "de", "es", "cs"}) {
            EXPECT_STRNE(text(key, Language::pl), text(key, Language(code))) << code;
        }
    }
}

// Each language counts its shots with its own plural forms, from its catalogue's Plural-Forms.
TEST(texts, plurals_follow_each_language) {
    catalogue_languages();
    const struct {
        const char* code;
        unsigned long n;
        const char* word;
    } cases[] = {{"pl", 1, "strzał"}, {"pl", 3, "strzały"}, {"pl", 13, "strzałów"}, {"pl", 23, "strzały"},
                 {"en", 1, "shot"},   {"en", 0, "shots"},   {"de", 2, "Schüsse"},   {"es", 1, "disparo"},
                 {"cs", 1, "střela"}, {"cs", 4, "střely"},  {"cs", 5, "střel"},     {"xx", 1, "strzał"},
                 {"xx", 5, "strzałów"}};
    for (const auto& c : cases) {
        EXPECT_STREQ(plural_text("strzał", "strzały", c.n, Language(c.code)), c.word) << c.code << " " << c.n;
    }
}

// The rules take the Polish texts; the game's titles are built from them byte for byte.
TEST(texts, polish_is_the_default_and_builds_the_titles) {
    EXPECT_STREQ(text(TextKey::runda), "Runda: ");
    EXPECT_EQ(round_title(3, 42), "Bublarium 2020      Runda: 3               ->42");
    EXPECT_EQ(won_round_title(24), "Bublarium 2020      Runda: 24                 ->0");
    EXPECT_STREQ(text(TextKey::main_menu_title), "Menu Glowne           Autor: Zentrovik");
    EXPECT_STREQ(text(TextKey::round_menu_title), "Menu                         Autor: Zentrovik");
}

}  // namespace
}  // namespace bublarium
