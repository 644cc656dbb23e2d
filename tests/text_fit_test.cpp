// The HUD and wheel texts, measured with the game's own font at the game's own settings, stay inside the
// window at the widest values reached in play, in every language of the catalogues, and the bonus text
// stays clear of the cannon's middle.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include "game/hud.hpp"
#include "ground/geometry.hpp"
#include "history/records.hpp"
#include "menus/menu_pointer.hpp"
#include "screens/data_files.hpp"
#include "screens/language.hpp"
#include "tests/catalogue_languages.hpp"
#include "window/hud_texts.hpp"
#include "window/round_menu_pictures.hpp"
#include "window/scaled_drawing.hpp"

namespace bublarium {
namespace {

// Every string of `prefix` followed by a number from `low` to `high`.
std::vector<std::string> numbered_strings(const std::string& prefix, int low, int high) {
    std::vector<std::string> strings;
    for (int n = low; n <= high; ++n) {
        strings.push_back(prefix + std::to_string(n));
    }
    return strings;
}

const std::vector<Language> languages = catalogue_languages();

// Scores up to five digits, each digit repeated, so the widest and the tallest digit shapes both show.
std::vector<std::string> score_strings(const Language& language) {
    std::vector<std::string> strings;
    for (int digits = 1; digits <= 5; ++digits) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            strings.push_back(text(TextKey::punkty, language) + std::string(static_cast<std::size_t>(digits), digit));
        }
    }
    return strings;
}

class TextFit : public ::testing::Test {
protected:
    // The texts are made in the language shown; Polish again after each test.
    void TearDown() override { choose_language(Language::pl); }
    void SetUp() override {
        ASSERT_TRUE(font.loadFromFile(std::string(BUBLARIUM_PLIKI) + "/" + data_file(DataFile::czcionka).name));
    }

    // The text rasterised as a window of `scale` draws it, measured in that window's pixels.
    void expect_inside_window(sf::Text text, const std::vector<std::string>& strings) const {
        const float by = static_cast<float>(scale);
        for (const std::string& string : strings) {
            text.setString(sf::String::fromUtf8(string.begin(), string.end()));
            const sf::FloatRect box = text_at_scale(text, scale).getGlobalBounds();
            EXPECT_GE(box.left * by, 0) << string << " at scale " << scale;
            EXPECT_GE(box.top * by, 0) << string << " at scale " << scale;
            EXPECT_LE((box.left + box.width) * by, window_size * by) << string << " at scale " << scale;
            EXPECT_LE((box.top + box.height) * by, window_size * by) << string << " at scale " << scale;
        }
    }

    sf::Font font;
    int scale = 1;
};

// The fit at each window scale: the letters are rasterised at N times their size, whose hinting
// may make them wider than N times the letters of scale 1.
class TextFitAtScale : public TextFit, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        TextFit::SetUp();
        scale = GetParam();
    }
};

INSTANTIATE_TEST_SUITE_P(Scales, TextFitAtScale, ::testing::Values(1, 2, 3));

TEST_P(TextFitAtScale, HudTextsStayInsideTheWindow) {
    for (const Language& language : languages) {
        choose_language(language);
        const HudTexts texts(font);
        expect_inside_window(texts.text, numbered_strings(text(TextKey::boom, language), 0, 12));
        expect_inside_window(texts.bonusy, numbered_strings(text(TextKey::bonus, language), 0, 99));
        expect_inside_window(texts.punkty, score_strings(language));
        expect_inside_window(texts.pauza, {text(TextKey::pauza, language)});
        expect_inside_window(texts.win, {text(TextKey::wygrana, language)});
        expect_inside_window(texts.gameover, {text(TextKey::koniec_gry, language)});
        expect_inside_window(texts.dalej, {text(TextKey::dalej, language)});
        expect_inside_window(texts.nowy_rekord, {text(TextKey::nowy_rekord, language)});
    }
}

// The window shows the texts of the language chosen, from the one table.
TEST_F(TextFit, HudTextsShowTheChosenLanguage) {
    for (const Language& language : languages) {
        choose_language(language);
        const HudTexts texts(font);
        const std::pair<const sf::Text*, TextKey> messages[] = {{&texts.pauza, TextKey::pauza},
                                                                {&texts.win, TextKey::wygrana},
                                                                {&texts.gameover, TextKey::koniec_gry},
                                                                {&texts.dalej, TextKey::dalej}};
        for (const auto& [shown, key] : messages) {
            const std::string expected = text(key, language);
            EXPECT_EQ(shown->getString(), sf::String::fromUtf8(expected.begin(), expected.end())) << expected;
        }
    }
}

// Over the win text, clear of it.
TEST_F(TextFit, NewRecordStandsAboveTheWinText) {
    const HudTexts texts(font);
    const sf::FloatRect nowy_rekord = texts.nowy_rekord.getGlobalBounds();
    EXPECT_LE(nowy_rekord.top + nowy_rekord.height, texts.win.getGlobalBounds().top);
}

TEST_F(TextFit, EachMessageHasItsOwnColour) {
    const HudTexts texts(font);
    EXPECT_NE(texts.pauza.getFillColor(), texts.win.getFillColor());
    EXPECT_NE(texts.pauza.getFillColor(), texts.gameover.getFillColor());
    EXPECT_NE(texts.win.getFillColor(), texts.gameover.getFillColor());
}

TEST_P(TextFitAtScale, WheelTextStaysInsideTheWindow) {
    sf::Text runda;
    set_up_runda(runda, font);
    for (const Language& language : languages) {
        expect_inside_window(runda, numbered_strings(text(TextKey::runda, language), 1, 24));
    }
}

// The widest record a round can hold, under the wheel's text and above the circle at its top.
void expect_record_fits(const sf::Font& font, const Record& record, const Language& language, const sf::Text& runda,
                        float top_circle_top) {
    choose_language(language);
    sf::Text rekord;
    set_up_rekord(rekord, font, record);
    const sf::FloatRect box = rekord.getGlobalBounds();
    const std::string shown = record_text(record, language);
    EXPECT_GE(box.left, 0) << shown;
    EXPECT_LE(box.left + box.width, window_size) << shown;
    EXPECT_GE(box.top, runda.getGlobalBounds().top + runda.getGlobalBounds().height) << shown;
    EXPECT_LE(box.top + box.height, top_circle_top) << shown;
}

TEST_F(TextFit, RecordLineFitsBetweenTheWheelTextAndItsTopCircle) {
    sf::Text runda;
    set_up_runda(runda, font);
    runda.setString("Runda: 24");
    const float top_circle_top = circle_centre(top_rotation).y - wheel_circle_radius;
    // The widest numbers, and a count of each plural form.
    const Record widest[] = {{99999, 348}, {88888, 1}, {10, 22}, {88888, 25}, {88888, 104}};
    for (const Language& language : languages) {
        for (const Record& record : widest) {
            expect_record_fits(font, record, language, runda, top_circle_top);
        }
    }
}

// It may reach over the rim of the cannon's turret, never across the cannon's middle.
TEST_F(TextFit, BonusTextEndsLeftOfTheCannon) {
    HudTexts texts(font);
    for (const std::string& string : numbered_strings("Bonus: ", 0, 99)) {
        texts.bonusy.setString(string);
        const sf::FloatRect box = texts.bonusy.getGlobalBounds();
        EXPECT_LE(box.left + box.width, cannon_x) << string;
    }
}

}  // namespace
}  // namespace bublarium
