// The game's own reader of compiled catalogues: the files msgfmt writes, the plural rules they carry, and
// damaged files, which read as no catalogue rather than as wrong texts or a crash.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "ground/catalogue.hpp"
#include "ground/plural_forms.hpp"
#include "tests/catalogue_languages.hpp"

namespace bublarium {
namespace {

// Loads BUBLARIUM_LOCALE/<code>/LC_MESSAGES/bublarium.mo; a missing file yields an empty string.
std::string compiled_catalogue(const std::string& code) {
    std::ifstream file(std::string(BUBLARIUM_LOCALE) + "/" + code + "/LC_MESSAGES/bublarium.mo", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(catalogue, reads_what_msgfmt_wrote) {
    const std::optional<Catalogue> german = Catalogue::read(compiled_catalogue("de"));
    ASSERT_TRUE(german.has_value());
    // The singular and plural lookups below check that count 1 and count 7 pick different German
    // forms, and that an unknown text gives nullptr in both kinds of lookup.
    EXPECT_STREQ(german->find("PAUZA\n"), "PAUSE\n");
    EXPECT_STREQ(german->find("Kliknij, aby grać dalej"), "Klicken zum Weiterspielen");
    EXPECT_STREQ(german->find("strzał", "strzały", 1), "Schuss");
    EXPECT_STREQ(german->find("strzał", "strzały", 7), "Schüsse");
    EXPECT_EQ(german->find("no such text"), nullptr);
    EXPECT_EQ(german->find("no such text", "texts", 2), nullptr);
}

// Bytes of a damaged or foreign file: each reads as no catalogue.
TEST(catalogue, damaged_files_are_no_catalogue) {
    // The undamaged Czech file must read first, so each refusal below comes from the change made
    // to it rather than from a missing file.
    const std::string good = compiled_catalogue("cs");
    ASSERT_TRUE(Catalogue::read(good).has_value());
    std::string wrong_magic = good;
    wrong_magic[0] = 'X';
    std::string huge_count = good;
    huge_count.replace(8, 4, "\xff\xff\xff\x7f", 4);
    std::string table_outside = good;
    table_outside.replace(12, 4, "\xff\xff\xff\x0f", 4);
    std::string string_outside = good;
    // Bytes 12 and 13 are read as a little-endian number, and the change is written 4 bytes past
    // the offset that number gives.
    const std::size_t first_entry = static_cast<unsigned char>(good[12]) | static_cast<unsigned char>(good[13]) << 8;
    string_outside.replace(first_entry + 4, 4, "\xf0\xff\xff\xff", 4);
    std::string future_revision = good;
    future_revision.replace(4, 4, "\x00\x00\x01\x00", 4);
    // Besides the altered copies, the empty string, the first 27 bytes and the first half of the
    // file must each be refused.
    for (const std::string& bytes :
         {std::string(), good.substr(0, 27), good.substr(0, good.size() / 2), wrong_magic, huge_count, table_outside,
          string_outside, future_revision}) {
        EXPECT_FALSE(Catalogue::read(bytes).has_value()) << bytes.size() << " bytes";
    }
}

TEST(catalogue, a_missing_language_has_no_catalogue) {
    // Called only to point the catalogues at BUBLARIUM_LOCALE; the list it returns is not used.
    catalogue_languages();
    EXPECT_EQ(catalogue_of("xx"), nullptr);
    // A code that climbs out of the folder must not reach the German catalogue.
    EXPECT_EQ(catalogue_of("../de"), nullptr);
    EXPECT_NE(catalogue_of("pl"), nullptr);
}

struct PluralCase {
    const char* header;
    unsigned long n;
    unsigned long form;
};

// The Plural-Forms of languages as the gettext manual lists them.
TEST(plural_forms, give_each_count_its_form) {
    const char* const polish =
        "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
    const char* const czech = "Plural-Forms: nplurals=3; plural=(n==1) ? 0 : (n>=2 && n<=4) ? 1 : 2;";
    const char* const japanese = "Plural-Forms: nplurals=1; plural=0;";
    const char* const french = "Plural-Forms: nplurals=2; plural=n > 1;";
    const char* const arabic =
        "Plural-Forms: nplurals=6; plural=n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 "
        ": n%100>=11 ? 4 : 5;";
    // Worked examples: Polish 22 has n%10 = 2 and n%100 = 22 ≥ 20, giving form 1, while 12 has
    // n%100 = 12, giving form 2; Arabic 105 has n%100 = 5, giving form 3, 111 gives 11 and form 4,
    // and 100 gives 0 and falls through to form 5.
    const PluralCase cases[] = {{polish, 1, 0},   {polish, 2, 1},   {polish, 12, 2},  {polish, 22, 1},
                                {polish, 25, 2},  {polish, 0, 2},   {czech, 1, 0},    {czech, 4, 1},
                                {czech, 5, 2},    {czech, 22, 2},   {japanese, 1, 0}, {japanese, 7, 0},
                                {french, 0, 0},   {french, 1, 0},   {french, 2, 1},   {arabic, 0, 0},
                                {arabic, 2, 2},   {arabic, 105, 3}, {arabic, 111, 4}, {arabic, 100, 5}};
    for (const PluralCase& c : cases) {
        const std::optional<PluralRule> rule = PluralRule::read(c.header);
        // An ASSERT inside the loop stops at the first header that does not read.
        ASSERT_TRUE(rule.has_value()) << c.header;
        EXPECT_EQ(rule->form(c.n), c.form) << c.header << " n=" << c.n;
    }
}

TEST(plural_forms, unreadable_rules_are_refused) {
    // Ten thousand nested parentheses on each side must be refused rather than read.
    const std::string deep = "Plural-Forms: nplurals=2; plural=" + std::string(10000, '(') + "n" +
                             std::string(10000, ')') + ";";
    // The refused headers are: empty; plural missing; nplurals missing; nplurals of zero; a
    // dangling operator; an unclosed parenthesis; an unknown name; a ? with no :; and the deep
    // nesting.
    for (const std::string& header :
         {std::string(), std::string("Plural-Forms: nplurals=2;"), std::string("Plural-Forms: plural=n != 1;"),
          std::string("Plural-Forms: nplurals=0; plural=0;"), std::string("Plural-Forms: nplurals=2; plural=n !;"),
          std::string("Plural-Forms: nplurals=2; plural=(n != 1;"), std::string("Plural-Forms: nplurals=2; plural=x;"),
          std::string("Plural-Forms: nplurals=2; plural=n ? 1;"), deep}) {
        // The header is cut to 60 characters so that a failure on the deep case keeps its message
        // short.
        EXPECT_FALSE(PluralRule::read(header).has_value()) << header.substr(0, 60);
    }
}

// A rule naming a form beyond its count, or dividing by zero, gives the first form.
TEST(plural_forms, out_of_range_forms_give_the_first) {
    // With n = 7 the rule names form 7, beyond nplurals = 2, and the result falls back to 0.
    EXPECT_EQ(PluralRule::read("Plural-Forms: nplurals=2; plural=n;")->form(7), 0u);
    EXPECT_EQ(PluralRule::read("Plural-Forms: nplurals=2; plural=n/0 + n%0;")->form(7), 0u);
}

}  // namespace
}  // namespace bublarium
