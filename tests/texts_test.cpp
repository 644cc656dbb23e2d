#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "ground/texts.hpp"
#include "ground/window_title.hpp"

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

TEST(texts, every_key_has_a_text_in_both_languages) {
    for (std::size_t n = 0; n < texts.size(); ++n) {
        const auto key = static_cast<TextKey>(n);
        for (const Language language : {Language::pl, Language::en}) {
            const std::string words = text(key, language);
            EXPECT_FALSE(words.empty()) << "key " << n;
            EXPECT_TRUE(whole_utf8(words)) << "key " << n << ": " << words;
        }
    }
}

// A text left in Polish in the English column, or the other way round, shows as the same bytes.
TEST(texts, the_languages_differ_where_a_word_is_translated) {
    for (const TextKey key : {TextKey::runda, TextKey::punkty, TextKey::koniec_gry, TextKey::wygrana, TextKey::pauza,
                              TextKey::dalej, TextKey::nowy_rekord, TextKey::rekord, TextKey::main_menu_title,
                              TextKey::entry_play, TextKey::legend_title, TextKey::lod_second}) {
        EXPECT_STRNE(text(key, Language::pl), text(key, Language::en));
    }
}

// The rules take the Polish column; the game's titles are built from it byte for byte.
TEST(texts, polish_is_the_default_and_builds_the_titles) {
    EXPECT_STREQ(text(TextKey::runda), "Runda: ");
    EXPECT_EQ(round_title(3, 42), "Bublarium 2020      Runda: 3               ->42");
    EXPECT_EQ(won_round_title(24), "Bublarium 2020      Runda: 24                 ->0");
    EXPECT_STREQ(text(TextKey::main_menu_title), "Menu Glowne           Autor: Zentrovik");
    EXPECT_STREQ(text(TextKey::round_menu_title), "Menu                         Autor: Zentrovik");
}

}  // namespace
}  // namespace bublarium
