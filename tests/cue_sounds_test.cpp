// Which effects a frame's cues call for: one per kind of cue, a burst of pops pitched by its size.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "screens/cue_sounds.hpp"

namespace bublarium {
namespace {

using sounds::Sound;

// Builds cues in which only one kind is set, to the given count.
FrameCues only(Cue cue, int count) {
    FrameCues cues;
    cues[cue] = count;
    return cues;
}

TEST(CueSounds, EveryCueHasASoundOfItsOwn) {
    std::set<Sound> heard;
    // Each cue kind with count 3 must give exactly one effect; a set as large as cue_count means
    // no two kinds share a sound.
    for (std::size_t i = 0; i < cue_count; ++i) {
        SCOPED_TRACE(cue_names[i]);
        const std::vector<Sound> effects = cue_sounds(only(static_cast<Cue>(i), 3));
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(sounds::sound_file(effects[0]).kind, sounds::SoundKind::effect);
        heard.insert(effects[0]);
    }
    EXPECT_EQ(heard.size(), cue_count);
    EXPECT_TRUE(cue_sounds(FrameCues{}).empty()) << "a quiet frame is silent";
}

TEST(CueSounds, ABurstIsOneSoundAndPopsRiseWithTheGroup) {
    EXPECT_EQ(cue_sounds(only(Cue::pop, 3)), std::vector<Sound>{Sound::pop_3});
    EXPECT_EQ(cue_sounds(only(Cue::pop, 5)), std::vector<Sound>{Sound::pop_5});
    // The pop sound depends on the group's size, with 45 falling under pop_8_or_more, while 62
    // falls still make one falling_out.
    EXPECT_EQ(cue_sounds(only(Cue::pop, 45)), std::vector<Sound>{Sound::pop_8_or_more});
    EXPECT_EQ(cue_sounds(only(Cue::fall, 62)), std::vector<Sound>{Sound::falling_out});

    FrameCues landing;
    landing[Cue::landing] = 1;
    landing[Cue::pop] = 4;
    landing[Cue::fall] = 2;
    landing[Cue::win] = 1;
    // With several kinds in one frame, the sounds come in the order landing, pop, fall, win.
    EXPECT_EQ(cue_sounds(landing), (std::vector<Sound>{Sound::landing, Sound::pop_4, Sound::falling_out, Sound::win}));
}

TEST(CueSounds, BallsKnockedOffAreHeardAsTheKnockOffAlone) {
    FrameCues knocked;
    knocked[Cue::fall] = 2;
    knocked[Cue::knock_off] = 2;
    // Falls that come with a knock-off are heard as the knock-off sound only.
    EXPECT_EQ(cue_sounds(knocked), std::vector<Sound>{Sound::pass_through_knock_off});
}

}  // namespace
}  // namespace bublarium
