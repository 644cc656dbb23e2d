// The generated sound files, read back from the build's pliki/ folder: one row per file of the table.
#include "screens/sound_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace bublarium::sounds {

void PrintTo(const SoundFile& file, std::ostream* out) { *out << file.name; }

namespace {

constexpr double longest_effect_seconds = 1.5;
constexpr double shortest_music_seconds = 60.0;
constexpr double quietest_rms = 300.0;  // about -40 dB of full scale
constexpr int loudest_peak = 32000;     // headroom below 32767 against clipping
constexpr int silent_edge = 64;         // an effect starting or ending louder than this clicks
constexpr double typical_share = 0.75;

struct Wav {
    std::uint32_t format = 0;
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bits = 0;
    std::vector<int> samples;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

std::uint32_t number(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Walks the RIFF chunks; a file that is not RIFF/WAVE or lacks a chunk fails the test that reads it.
Wav read_wav(const SoundFile& file) {
    const std::string path = std::string(BUBLARIUM_PLIKI) + "/" + file.name;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Wav wav;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        ADD_FAILURE() << path << " is not a RIFF/WAVE file";
        return wav;
    }
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = number(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) break;
        if (id == "fmt " && size >= 16) {
            wav.format = number(bytes, body, 2);
            wav.channels = number(bytes, body + 2, 2);
            wav.rate = number(bytes, body + 4, 4);
            wav.bits = number(bytes, body + 14, 2);
        } else if (id == "data") {
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                wav.samples.push_back(static_cast<std::int16_t>(number(bytes, body + i, 2)));
            }
        }
        at = body + size + size % 2;
    }
    if (wav.rate == 0 || wav.samples.empty()) ADD_FAILURE() << path << " has no format or no samples";
    return wav;
}

double rms(const std::vector<int>& samples) {
    double sum = 0.0;
    for (int s : samples) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / samples.size());
}

class SoundFileTest : public ::testing::TestWithParam<SoundFile> {};

TEST_P(SoundFileTest, is_16_bit_pcm_mono_at_the_game_rate) {
    const Wav wav = read_wav(GetParam());
    EXPECT_EQ(wav.format, 1u);
    EXPECT_EQ(wav.channels, 1u);
    EXPECT_EQ(wav.bits, 16u);
    EXPECT_EQ(wav.rate, static_cast<std::uint32_t>(sample_rate));
}

TEST_P(SoundFileTest, lasts_as_long_as_its_kind_needs) {
    const Wav wav = read_wav(GetParam());
    ASSERT_GT(wav.rate, 0u);
    if (GetParam().kind == SoundKind::effect) {
        EXPECT_LT(wav.seconds(), longest_effect_seconds);
    } else {
        EXPECT_GE(wav.seconds(), shortest_music_seconds);
    }
}

TEST_P(SoundFileTest, is_audible_and_below_full_scale) {
    const Wav wav = read_wav(GetParam());
    ASSERT_FALSE(wav.samples.empty());
    int peak = 0;
    for (int s : wav.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(rms(wav.samples), quietest_rms);
    EXPECT_LT(peak, loudest_peak);
}

// The value that three in four of `values` stay within.
int typical(std::vector<int> values) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(typical_share * values.size());
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// An effect starts and ends at silence. A loop read round its join, the last samples leading into the
// first, steps and bends like any stretch inside it: a click is a jump in the step, and it stands out
// most in the bend (the change of the step), which a smooth signal keeps small.
TEST_P(SoundFileTest, joins_without_a_click) {
    const Wav wav = read_wav(GetParam());
    const std::vector<int>& s = wav.samples;
    ASSERT_GT(s.size(), 2u);
    if (GetParam().kind == SoundKind::effect) {
        EXPECT_LE(std::abs(s.front()), silent_edge);
        EXPECT_LE(std::abs(s.back()), silent_edge);
        return;
    }
    std::vector<int> steps;
    std::vector<int> bends;
    for (std::size_t i = 1; i + 1 < s.size(); ++i) {
        steps.push_back(std::abs(s[i] - s[i - 1]));
        bends.push_back(std::abs(s[i + 1] - 2 * s[i] + s[i - 1]));
    }
    const std::size_t last = s.size() - 1;
    const int jump = std::abs(s[0] - s[last]);
    const int bend = std::max(std::abs(s[0] - 2 * s[last] + s[last - 1]), std::abs(s[1] - 2 * s[0] + s[last]));
    EXPECT_LE(jump, typical(steps));
    EXPECT_LE(bend, typical(bends));
}

std::string test_name(const ::testing::TestParamInfo<SoundFile>& info) {
    std::string name = info.param.name;
    name = name.substr(name.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

INSTANTIATE_TEST_SUITE_P(Dzwieki, SoundFileTest, ::testing::ValuesIn(sound_files), test_name);

TEST(SoundFiles, every_file_sounds_different) {
    std::vector<std::vector<int>> heard;
    for (const SoundFile& file : sound_files) {
        const Wav wav = read_wav(file);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), wav.samples), 0) << file.name << " repeats another file";
        heard.push_back(wav.samples);
    }
}

// Zero crossings per second follow the pitch closely enough to order the pops.
TEST(PopSounds, bigger_groups_pop_higher) {
    double previous = 0.0;
    for (int balls = 3; balls <= 8; ++balls) {
        const Wav wav = read_wav(sound_file(pop_sound(balls)));
        ASSERT_GT(wav.samples.size(), 1u);
        int crossings = 0;
        for (std::size_t i = 1; i < wav.samples.size(); ++i)
            crossings += (wav.samples[i - 1] < 0) != (wav.samples[i] < 0);
        const double rate = crossings / wav.seconds();
        EXPECT_GT(rate, previous) << "group of " << balls;
        previous = rate;
    }
}

TEST(PopSounds, group_sizes_pick_their_files) {
    EXPECT_EQ(pop_sound(3), Sound::pop_3);
    EXPECT_EQ(pop_sound(5), Sound::pop_5);
    EXPECT_EQ(pop_sound(7), Sound::pop_7);
    EXPECT_EQ(pop_sound(8), Sound::pop_8_or_more);
    EXPECT_EQ(pop_sound(40), Sound::pop_8_or_more);
}

}  // namespace
}  // namespace bublarium::sounds
