/*
 * Tests how the game picks and applies the language it shows: window titles rebuilt in that
 * language, Polish text by default, which codes name a language, how desktop environment variables
 * choose one, which asked-for language lacks a catalogue, translated round names, the settings'
 * name for a language, and which pictures come from a language's folder. Each test runs in the
 * language fixture, which switches back to Polish after every test, so a language chosen in one
 * test does not carry into the next.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "ground/texts.hpp"
#include "screens/data_files.hpp"
#include "screens/language.hpp"
#include "screens/settings_texts.hpp"
#include "tests/catalogue_languages.hpp"

namespace bublarium {
namespace {

class language : public ::testing::Test {
protected:
    // The list this returns is ignored here; the every_code test walks the same call's result.
    void SetUp() override { catalogue_languages(); }
    // The chosen language outlives a test, and polish_until_chosen_otherwise expects Polish at its
    // start, so every test must end back in Polish.
    void TearDown() override { choose_language(Language::pl); }
};

// One title case: the language shown, a title as the rules write it in Polish, and the title the
// window should show.
struct TitleCase {
    Language shown;
    std::string rules_title;
    std::string window_title;
};

// gtest prints a case with this in its output, as the language code and the byte length of the
// rules' title.
void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.shown.code() << "_" << c.rules_title.size() << "_bytes";
}

class shown_title_case : public language, public ::testing::WithParamInterface<TitleCase> {};

// The rules' titles are Polish; the window makes them anew from their numbers in the language shown.
TEST_P(shown_title_case, shows_the_rules_titles_in_the_language_chosen) {
    choose_language(GetParam().shown);
    // Only the word before the round number changes. The spaces keep their count even when the
    // word's length changes, as with Kolo, and a "Replay — " prefix stays as it was. A title whose
    // round is not a number, or which holds no round at all, passes through untranslated.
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
                                           TitleCase{Language("cs"), "Bublarium 2020      Runda: 7               ->0",
                                                     "Bublarium 2020      Kolo: 7               ->0"},
                                           TitleCase{Language("de"), "Bublarium 2020      Runda: 24                 ->0",
                                                     "Bublarium 2020      Runde: 24                 ->0"},
                                           TitleCase{Language::en, "Bublarium 2020      Runda: x               ->42",
                                                     "Bublarium 2020      Runda: x               ->42"},
                                           TitleCase{Language::en, "bublarium", "bublarium"}));

// Before any choice the shown language is Polish. The pause text keeps its trailing newline in
// each language.
TEST_F(language, polish_until_chosen_otherwise) {
    EXPECT_EQ(shown_language(), Language::pl);
    EXPECT_STREQ(shown_text(TextKey::pauza), "PAUZA\n");
    choose_language(Language::en);
    EXPECT_STREQ(shown_text(TextKey::pauza), "PAUSE\n");
}

TEST_F(language, every_code_with_a_catalogue_names_a_language) {
    for (const Language& listed : catalogue_languages()) {
        Language chosen = Language::pl;
        // Each code that has a catalogue must read back as the same Language it was listed as.
        EXPECT_TRUE(language_named(listed.code(), chosen)) << listed.code();
        EXPECT_EQ(chosen, listed);
    }
    Language chosen = Language::en;
    // Rejected names include the empty string, upper case, an unknown code, a full language name,
    // a trailing space and path-like names, so a code can never climb out of the catalogue folder.
    for (const char* other : {"", "EN", "xx", "english", "en ", "../en", "de/../en"}) {
        EXPECT_FALSE(language_named(other, chosen)) << other;
        // A failed lookup leaves the output argument as it was, here English.
        EXPECT_EQ(chosen, Language::en) << other;
    }
}

struct DesktopCase {
    std::vector<std::pair<std::string, std::string>> variables;
    std::string shown;
};

// gettext's order: LANGUAGE's list first, then the first set of LC_ALL, LC_MESSAGES and LANG.
TEST_F(language, the_desktop_chooses_as_gettext_does) {
    // Worked examples: in "xx:fr:es_MX:de" the unknown xx and fr, which has no catalogue, are
    // passed over and es_MX gives es before de is reached. LANGUAGE "xx" alone falls through to
    // LANG's cs. An empty LANGUAGE is ignored and "@euro" is stripped. LC_ALL fr beats LANG de
    // even though fr yields Polish, and LC_ALL "C" does not stop LANGUAGE.
    const DesktopCase cases[] = {
        {{}, "pl"},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "cs_CZ"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "es"},
        {{{"LANG", "cs_CZ"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LC_ALL", "en_GB.UTF-8"}}, "en"},
        {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, "de"},
        {{{"LANGUAGE", "xx:fr:es_MX:de"}, {"LANG", "cs_CZ.UTF-8"}}, "es"},
        {{{"LANGUAGE", "xx"}, {"LANG", "cs_CZ.UTF-8"}}, "cs"},
        {{{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8@euro"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "pl"},
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE"}}, "pl"},
        {{{"LANGUAGE", "../../etc"}}, "pl"},
    };
    for (const DesktopCase& c : cases) {
        // The lambda stands in for getenv: it returns the value listed for a variable, or nullptr
        // when the case does not set it.
        const Language shown = desktop_language([&c](const char* name) -> const char* {
            for (const auto& [variable, value] : c.variables) {
                if (variable == name) return value.c_str();
            }
            return nullptr;
        });
        // The last variable's value labels a failure, so you can tell which case broke.
        EXPECT_EQ(shown.code(), c.shown) << (c.variables.empty() ? "" : c.variables.back().second);
    }
}

struct MissingCase {
    // nullopt means the desktop chose the language; a string means it was asked for by --lang or
    // the settings.
    std::optional<std::string> asked;
    std::vector<std::pair<std::string, std::string>> variables;
    std::string missing;
};

// A language asked for and not found is named, so that it can be said; one the game has no translation
// into is shown in Polish unsaid when the desktop asks for it, said when --lang or the settings do.
TEST_F(language, names_a_language_asked_for_whose_catalogue_is_missing) {
    // With the catalogues present, a missing one is named only when asked for directly (xx). The
    // desktop's fr is shown in Polish without a word.
    const MissingCase cases[] = {
        {std::nullopt, {{"LANGUAGE", "de"}}, ""},
        {std::string("en"), {{"LANGUAGE", "de"}}, ""},
        {std::string("xx"), {}, "xx"},
        {std::nullopt, {{"LANGUAGE", "fr"}, {"LANG", "fr_FR.UTF-8"}}, ""},
        {std::nullopt, {}, ""},
    };
    for (const MissingCase& c : cases) {
        const auto variable = [&c](const char* name) -> const char* {
            for (const auto& [key, value] : c.variables) {
                if (key == name) return value.c_str();
            }
            return nullptr;
        };
        EXPECT_EQ(missing_catalogue(c.asked, variable), c.missing) << c.asked.value_or("(desktop)");
    }
    // Where no catalogue is found, the desktop's languages the game translates into are named.
    use_catalogue_folder("/nonexistent");
    const auto german_desktop = [](const char* name) -> const char* {
        return std::string(name) == "LANGUAGE" ? "fr:de_AT:en" : nullptr;
    };
    // Once the folder is missing, fr is skipped because the game has no translation into it, and
    // de_AT reduces to de, the first the game translates into.
    EXPECT_EQ(missing_catalogue(std::nullopt, german_desktop), "de");
    // Polish needs no catalogue, so asking for it names nothing even when the folder is missing.
    EXPECT_EQ(missing_catalogue(std::string("pl"), german_desktop), "");
    EXPECT_EQ(missing_catalogue(std::string("es"), german_desktop), "es");
    // A catalogue lies at folder/code/LC_MESSAGES/bublarium.mo.
    EXPECT_EQ(catalogue_path("es"), "/nonexistent/es/LC_MESSAGES/bublarium.mo");
    // These are EXPECT checks and do not stop the test when they fail, so the build's locale
    // folder is always restored for the tests that follow.
    use_catalogue_folder(BUBLARIUM_LOCALE);
}

// The built-in rounds' names come in the shown language, Polish where a catalogue lacks them.
TEST_F(language, built_in_round_names_follow_the_shown_language) {
    EXPECT_EQ(shown_built_in_rounds().names.front(), "Dwa kolory");
    choose_language(Language("de"));
    const RoundsInPlay german = shown_built_in_rounds();
    EXPECT_EQ(german.names.front(), "Zwei Farben");
    EXPECT_EQ(german.names.back(), "Finale");
    // The German list keeps exactly as many rounds as the built-in Polish one.
    EXPECT_EQ(german.names.size(), RoundsInPlay{}.names.size());
    choose_language(Language("xx"));
    // A language with no catalogue falls back to all the Polish names.
    EXPECT_EQ(shown_built_in_rounds().names, RoundsInPlay{}.names);
}

// The settings name each language by its own name; one without a catalogue by its code, never by the
// Polish name its lookup would fall back to.
TEST_F(language, the_settings_name_a_language_without_a_catalogue_by_its_code) {
    Settings settings;
    settings.jezyk = "de";
    EXPECT_EQ(value_text(settings, SettingsRow::jezyk), "Deutsch");
    settings.jezyk = "pl";
    EXPECT_EQ(value_text(settings, SettingsRow::jezyk), "polski");
    settings.jezyk = "fr";
    // fr has no catalogue here, so the settings show its bare code.
    EXPECT_EQ(value_text(settings, SettingsRow::jezyk), "fr");
}

// Only the pictures with words come in each language; the Polish ones lie in pliki/ itself.
TEST_F(language, lettered_pictures_lie_in_the_folder_of_their_language) {
    // Region codes such as pt_BR keep their full folder name.
    EXPECT_EQ(data_path(DataFile::tlomenu1, Language("pt_BR")), "pliki/pt_BR/tlomenu1.bmp");
    EXPECT_EQ(data_path(DataFile::tlomenu3, Language::pl), "pliki/tlomenu3.bmp");
    EXPECT_EQ(data_path(DataFile::tlomenu3, Language::en), "pliki/en/tlomenu3.bmp");
    EXPECT_EQ(data_path(DataFile::info, Language::en), "pliki/en/info.bmp");
    // With no language given, the path is the Polish one in pliki/.
    EXPECT_EQ(data_path(DataFile::info), "pliki/info.bmp");
    // Pictures without words, such as tlomenu and kula1, stay in pliki/ whatever the language.
    EXPECT_EQ(data_path(DataFile::tlomenu, Language::en), "pliki/tlomenu.bmp");
    EXPECT_EQ(data_path(DataFile::kula1, Language::en), "pliki/kula1.bmp");
}

}  // namespace
}  // namespace bublarium
