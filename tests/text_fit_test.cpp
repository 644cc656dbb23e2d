// The HUD and wheel texts, measured with the game's own font at the game's own settings, stay inside the
// window at the widest values reached in play, in every language of the catalogues; the HUD's numbers
// stay between the walls and clear of the cannon's ring, the headlines stand on the field's middle, and
// the pause never covers a round's end.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>

#include "game/hud.hpp"
#include "game/hud_places.hpp"
#include "ground/geometry.hpp"
#include "history/records.hpp"
#include "menus/menu_pointer.hpp"
#include "menus/reset_question.hpp"
#include "menus/settings.hpp"
#include "menus/settings_menu.hpp"
#include "screens/data_files.hpp"
#include "screens/first_start.hpp"
#include "screens/language.hpp"
#include "screens/settings_look.hpp"
#include "screens/settings_texts.hpp"
#include "tests/catalogue_languages.hpp"
#include "window/hud_texts.hpp"
#include "window/round_menu_pictures.hpp"
#include "window/scene_objects.hpp"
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
        expect_inside_window(texts.wznow, {text(TextKey::pause_hint, language)});
        expect_inside_window(texts.win, {text(TextKey::wygrana, language)});
        expect_inside_window(texts.gameover, {text(TextKey::koniec_gry, language)});
        expect_inside_window(texts.dalej, {text(TextKey::dalej, language)});
        expect_inside_window(texts.nowy_rekord, {text(TextKey::nowy_rekord, language)});
    }
}

// The cannon's ring, its rim included.
constexpr float ring_radius = cannon_radius + cannon_rim_thickness;

// How far the box lies from the cannon's centre at its nearest point.
float distance_from_cannon(const sf::FloatRect& box) {
    const float x = std::clamp(static_cast<float>(cannon_x), box.left, box.left + box.width);
    const float y = std::clamp(static_cast<float>(cannon_y), box.top, box.top + box.height);
    return std::hypot(x - cannon_x, y - cannon_y);
}

bool overlap(const sf::FloatRect& a, const sf::FloatRect& b) { return a.intersects(b); }

// Every value a HUD number can show, as its text draws it.
struct HudNumber {
    const char* name;
    sf::Text HudTexts::*text;
    std::vector<std::string> (*strings)(const Language&);
};

const HudNumber hud_numbers[] = {
    {"boom", &HudTexts::text,
     [](const Language& language) { return numbered_strings(text(TextKey::boom, language), 0, 12); }},
    {"bonus", &HudTexts::bonusy,
     [](const Language& language) { return numbered_strings(text(TextKey::bonus, language), 0, 99); }},
    {"punkty", &HudTexts::punkty, score_strings},
};

// Each number, at every value, between the side walls, inside the window and off the cannon's ring,
// measured in field pixels as the window of the scale rasterises it.
TEST_P(TextFitAtScale, HudNumbersStayBetweenTheWallsAndOffTheRing) {
    for (const Language& language : languages) {
        choose_language(language);
        HudTexts texts(font);
        for (const HudNumber& number : hud_numbers) {
            sf::Text& shown = texts.*number.text;
            for (const std::string& string : number.strings(language)) {
                shown.setString(sf::String::fromUtf8(string.begin(), string.end()));
                const sf::FloatRect box = text_at_scale(shown, scale).getGlobalBounds();
                const std::string where = std::string(number.name) + " \"" + string + "\" at scale " +
                                          std::to_string(scale);
                EXPECT_GE(box.left, left_wall_x) << where;
                EXPECT_LE(box.left + box.width, right_wall_x) << where;
                EXPECT_LE(box.top + box.height, window_size) << where;
                EXPECT_GT(distance_from_cannon(box), ring_radius) << where;
            }
        }
    }
}

// The headlines' middles on the field's middle, within a field pixel.
TEST_P(TextFitAtScale, HeadlinesStandOnTheFieldsMiddle) {
    for (const Language& language : languages) {
        choose_language(language);
        const HudTexts texts(font);
        for (const sf::Text* headline : {&texts.gameover, &texts.win, &texts.pauza}) {
            const sf::FloatRect box = text_at_scale(*headline, scale).getGlobalBounds();
            EXPECT_NEAR(box.left + box.width / 2, field_centre_x, 1)
                << headline->getString().toAnsiString() << " at scale " << scale;
        }
        sf::Text runda;
        set_up_runda(runda, font);
        for (const std::string& string : numbered_strings(text(TextKey::runda, language), 1, 24)) {
            centre_runda(runda, sf::String::fromUtf8(string.begin(), string.end()));
            const sf::FloatRect box = text_at_scale(runda, scale).getGlobalBounds();
            EXPECT_NEAR(box.left + box.width / 2, field_centre_x, 1) << string << " at scale " << scale;
        }
    }
}

// Pausing after a round's end shows the pause apart from every round-end text.
TEST_P(TextFitAtScale, PauseStandsApartFromTheRoundsEnd) {
    for (const Language& language : languages) {
        choose_language(language);
        const HudTexts texts(font);
        for (const sf::Text* pause : {&texts.pauza, &texts.wznow}) {
            const sf::FloatRect box = text_at_scale(*pause, scale).getGlobalBounds();
            for (const sf::Text* end : {&texts.gameover, &texts.win, &texts.dalej, &texts.nowy_rekord}) {
                EXPECT_FALSE(overlap(box, text_at_scale(*end, scale).getGlobalBounds()))
                    << end->getString().toAnsiString() << " at scale " << scale;
            }
        }
        // The hint under the pause's letters (its text ends in a line break, which its bounds count),
        // and above the HUD's numbers.
        sf::Text letters = texts.pauza;
        std::string pauza = text(TextKey::pauza, language);
        pauza.erase(pauza.find_last_not_of('\n') + 1);
        letters.setString(sf::String::fromUtf8(pauza.begin(), pauza.end()));
        const sf::FloatRect above = text_at_scale(letters, scale).getGlobalBounds();
        const sf::FloatRect wznow = text_at_scale(texts.wznow, scale).getGlobalBounds();
        EXPECT_GE(wznow.top, above.top + above.height) << language.code() << " at scale " << scale;
        EXPECT_LE(wznow.top + wznow.height, bonusy_place.y) << language.code() << " at scale " << scale;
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

// The settings screen's, the reset question's and the title menu's labels, lettered as the window letters
// them, measured in field pixels as the window of the scale rasterises them.
class LabelFit : public TextFitAtScale {
protected:
    sf::FloatRect box_of(const std::string& words, int size) const {
        const sf::Text text(sf::String::fromUtf8(words.begin(), words.end()), font, static_cast<unsigned int>(size));
        return text_at_scale(text, scale).getGlobalBounds();
    }
    // Whether the ink of `words`, centred across, fits within `width` with `margin` free on each side.
    void expect_fits(const std::string& words, int size, float width, float margin, const std::string& where) const {
        EXPECT_LE(box_of(words, size).width + 2 * margin, width) << where << ": \"" << words << "\" at scale " << scale;
    }
};

INSTANTIATE_TEST_SUITE_P(Scales, LabelFit, ::testing::Values(1, 2, 3));

// A label's letters keep this far from the edge of their box.
constexpr float label_margin = 3;

TEST_P(LabelFit, SettingsLabelFitsItsBox) {
    for (const Language& language : languages) {
        choose_language(language);
        expect_fits(shown_text(TextKey::settings_label), settings_row_size,
                    settings_label_right - settings_label_left, label_margin, language.code());
        const sf::FloatRect title = box_of(shown_text(TextKey::settings_label), settings_title_size);
        EXPECT_LE(title.width, window_size) << language.code();
    }
}

// Each row's name ends before its value's arrows begin, at every value, and the value ends inside the row.
TEST_P(LabelFit, SettingsRowsKeepNamesAndValuesApart) {
    std::vector<Settings> every_value;
    for (const bool on : {false, true}) {
        Settings settings;
        settings.efekty = settings.muzyka = settings.pelny_ekran = settings.celowanie_klawiatura = on;
        settings.pomoc_celowania = on;
        every_value.push_back(settings);
    }
    for (int scale_value = desktop_scale; scale_value <= largest_scale_setting; ++scale_value) {
        Settings settings;
        settings.skala = scale_value;
        every_value.push_back(settings);
    }
    for (const int volume : {0, 100}) {
        Settings settings;
        settings.glosnosc = volume;
        every_value.push_back(settings);
    }
    Settings desktop_language_value;
    desktop_language_value.jezyk.clear();
    every_value.push_back(desktop_language_value);
    for (const Language& named : languages) {
        Settings settings;
        settings.jezyk = named.code();
        every_value.push_back(settings);
    }
    for (const Language& language : languages) {
        choose_language(language);
        for (int row = 0; row < settings_row_count; ++row) {
            const SettingsRow shown = static_cast<SettingsRow>(row);
            const float name_right = settings_name_x + box_of(shown_text(row_name(shown)), settings_row_size).width;
            for (const Settings& settings : every_value) {
                const std::string value = "<  " + value_text(settings, shown) + "  >";
                const float half = box_of(value, settings_row_size).width / 2;
                const std::string where = language.code() + " row " + std::to_string(row) + " " + value;
                EXPECT_LE(name_right + label_margin, settings_value_centre_x - half) << where << " at scale " << scale;
                EXPECT_LE(settings_value_centre_x + half, settings_row_right) << where << " at scale " << scale;
            }
        }
        const float note = box_of(shown_text(TextKey::language_next_start), settings_note_size).width;
        EXPECT_LE(note, window_size) << language.code();
    }
}

// The question and its note inside the panel, each answer inside its box.
TEST_P(LabelFit, ResetQuestionFitsItsPanel) {
    for (const Language& language : languages) {
        choose_language(language);
        expect_fits(shown_text(TextKey::reset_question), settings_row_size, question_width, label_margin,
                    language.code());
        expect_fits(shown_text(TextKey::reset_copy_note), settings_note_size, question_width, label_margin,
                    language.code());
        for (const TextKey answer : {TextKey::answer_yes, TextKey::answer_no}) {
            expect_fits(shown_text(answer), settings_row_size, 2 * answer_half_width, label_margin, language.code());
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

// The first start's offer fits inside its panel's edge, with room beside it, in every language.
TEST_P(TextFitAtScale, OfferFitsItsPanel) {
    for (const Language& language : languages) {
        const std::string words = text(TextKey::how_to_play_offer, language);
        const sf::Text offer(sf::String::fromUtf8(words.begin(), words.end()), font, offer_letter_size);
        const sf::FloatRect box = text_at_scale(offer, scale).getGlobalBounds();
        EXPECT_LE(box.width, offer_width - 2 * offer_height) << words << " at scale " << scale;
        EXPECT_LE(box.height, offer_height - 2 * panel_edge_width) << words << " at scale " << scale;
    }
}

}  // namespace
}  // namespace bublarium
