// The HUD and wheel texts, measured with the game's own font at the game's own settings, stay inside the
// window at the widest values reached in play, and the bonus text stays clear of the cannon's middle.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include "game/hud.hpp"
#include "ground/geometry.hpp"
#include "history/records.hpp"
#include "window/data_files.hpp"
#include "window/hud_texts.hpp"
#include "window/round_menu_pictures.hpp"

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

// Scores up to five digits, each digit repeated, so the widest and the tallest digit shapes both show.
std::vector<std::string> score_strings() {
    std::vector<std::string> strings;
    for (int digits = 1; digits <= 5; ++digits) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            strings.push_back("Punkty: \n" + std::string(static_cast<std::size_t>(digits), digit));
        }
    }
    return strings;
}

class TextFit : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(font.loadFromFile(std::string(BUBLARIUM_PLIKI) + "/" + data_file(DataFile::czcionka).name));
    }

    static void expect_inside_window(sf::Text text, const std::vector<std::string>& strings) {
        for (const std::string& string : strings) {
            text.setString(sf::String::fromUtf8(string.begin(), string.end()));
            const sf::FloatRect box = text.getGlobalBounds();
            EXPECT_GE(box.left, 0) << string;
            EXPECT_GE(box.top, 0) << string;
            EXPECT_LE(box.left + box.width, window_size) << string;
            EXPECT_LE(box.top + box.height, window_size) << string;
        }
    }

    sf::Font font;
};

TEST_F(TextFit, HudTextsStayInsideTheWindow) {
    const HudTexts texts(font);
    expect_inside_window(texts.text, numbered_strings("Boom: ", 0, 12));
    expect_inside_window(texts.bonusy, numbered_strings("Bonus: ", 0, 99));
    expect_inside_window(texts.punkty, score_strings());
    expect_inside_window(texts.pauza, {pauza_text});
    expect_inside_window(texts.win, {win_text});
    expect_inside_window(texts.gameover, {gameover_text});
    expect_inside_window(texts.dalej, {dalej_text});
    expect_inside_window(texts.nowy_rekord, {nowy_rekord_text});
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

TEST_F(TextFit, WheelTextStaysInsideTheWindow) {
    sf::Text runda;
    set_up_runda(runda, font);
    expect_inside_window(runda, numbered_strings("Runda: ", 1, 24));
}

// The widest record a round can hold, under the wheel's text and above the circle at its top.
TEST_F(TextFit, RecordLineFitsBetweenTheWheelTextAndItsTopCircle) {
    sf::Text runda;
    set_up_runda(runda, font);
    runda.setString("Runda: 24");
    // The top circle's centre lies 65·√2 above the wheel's centre (its origin is 75, 75 from its corner
    // of a circle of radius 10).
    const float top_circle_top = window_size / 2.0f - 65 * std::sqrt(2.0f) - 10;
    for (const Record record : {Record{99999, 348}, Record{88888, 1}, Record{10, 22}}) {
        sf::Text rekord;
        set_up_rekord(rekord, font, record);
        const sf::FloatRect box = rekord.getGlobalBounds();
        EXPECT_GE(box.left, 0);
        EXPECT_LE(box.left + box.width, window_size);
        EXPECT_GE(box.top, runda.getGlobalBounds().top + runda.getGlobalBounds().height);
        EXPECT_LE(box.top + box.height, top_circle_top);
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
