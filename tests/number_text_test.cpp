#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "ground/number_text.hpp"

namespace bublarium::testing {
namespace {

struct WrittenCase {
    float value;
    const char* text;
};

// The awkward floats: the smallest and largest denormals, the smallest normal, the largest float, values
// whose nine digits are all needed, a negative zero and the infinities.
const WrittenCase written_cases[] = {
    {0x1p-149f, "1.40129846e-45"},
    {0x1.fffffcp-127f, "1.17549421e-38"},
    {std::numeric_limits<float>::min(), "1.17549435e-38"},
    {std::numeric_limits<float>::max(), "3.40282347e+38"},
    {0.1f, "0.100000001"},
    {1.0f / 3, "0.333333343"},
    {16777215.0f, "16777215"},
    {123456792.0f, "123456792"},
    {1e-5f, "9.99999975e-06"},
    {-0.0f, "-0"},
    {0.0f, "0"},
    {293.0f, "293"},
    {std::numeric_limits<float>::infinity(), "inf"},
    {-std::numeric_limits<float>::infinity(), "-inf"},
};

bool same_bits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(NumberText, WritesAsPrintfAndReadsBackTheSameFloat) {
    for (const WrittenCase& c : written_cases) {
        std::string text;
        append_float_text(text, c.value);
        EXPECT_EQ(text, c.text);
        const std::optional<float> read = float_from_text(text);
        ASSERT_TRUE(read) << c.text;
        EXPECT_TRUE(same_bits(*read, c.value)) << c.text;
    }
}

TEST(NumberText, WritesNotANumberAsPrintf) {
    std::string text;
    append_float_text(text, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(text, "nan");
    EXPECT_TRUE(std::isnan(*float_from_text(text)));
}

// Texts from_chars read, and the texts it refused: leading spaces, '+', hexadecimal, anything after the
// number, a bare point or sign, an exponent without digits, and values beyond the floats' range.
const char* const read_texts[] = {"1.",  ".5",        "-.5",       "1E5", "1.5e+3", "2e-3",        "00012",
                                  "INF", "-Infinity", "nan(12_a)", "NaN", "1e-40",  "3.4028235e38"};
const char* const refused_texts[] = {"",      " 1",    "1 ",   "+1",   "0x1p3", "1e",   "1e+",
                                     "1.5x",  "-",     ".",    "-.",   "e5",    "1e39", "3.4028236e38",
                                     "-1e39", "1e-50", "infx", "nanx", "nan(1", "in",   "--1"};

TEST(NumberText, ReadsWhatFromCharsRead) {
    for (const char* text : read_texts) {
        float expected = 0;
        const auto [stop, error] = std::from_chars(text, text + std::strlen(text), expected);
        ASSERT_TRUE(error == std::errc() && *stop == '\0') << text;
        const std::optional<float> read = float_from_text(text);
        ASSERT_TRUE(read) << text;
        EXPECT_TRUE(same_bits(*read, expected) || (std::isnan(*read) && std::isnan(expected))) << text;
    }
}

TEST(NumberText, RefusesWhatFromCharsRefused) {
    for (const char* text : refused_texts) {
        float ignored = 0;
        const auto [stop, error] = std::from_chars(text, text + std::strlen(text), ignored);
        ASSERT_FALSE(error == std::errc() && *stop == '\0' && *text != '\0') << text;
        EXPECT_FALSE(float_from_text(text)) << text;
    }
}

// Whole numbers: digits only, a '-' only where the type has a sign, within the type's range; a refused
// text leaves the value as it was.
TEST(NumberText, ReadsWholeNumbersExactly) {
    struct Case {
        const char* text;
        bool reads;
        int value;
    };
    const Case cases[] = {{"0", true, 0},      {"42", true, 42},   {"-7", true, -7},         {"007", true, 7},
                          {"", false, 99},     {" 1", false, 99},  {"1 ", false, 99},        {"+1", false, 99},
                          {"0x10", false, 99}, {"1.5", false, 99}, {"2147483648", false, 99}};
    for (const Case& c : cases) {
        int value = 99;
        EXPECT_EQ(read_whole_number(c.text, value), c.reads) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    unsigned int count = 5;
    EXPECT_FALSE(read_whole_number("-1", count));
    std::uint64_t fingerprint = 0;
    EXPECT_TRUE(read_whole_number("00ff00ff00ff00ff", fingerprint, 16));
    EXPECT_EQ(fingerprint, 0x00ff00ff00ff00ffULL);
}

TEST(NumberText, ShortCountsHaveAtMostThreeDigits) {
    EXPECT_EQ(short_count_from_text("0"), 0);
    EXPECT_EQ(short_count_from_text("999"), 999);
    for (const char* text : {"", "1000", "0001", "-1", "+1", "1x"}) EXPECT_FALSE(short_count_from_text(text)) << text;
}

}  // namespace
}  // namespace bublarium::testing
