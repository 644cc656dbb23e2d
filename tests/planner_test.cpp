// The planning bot: a shot tried on a copy leaves the game as it was and sees only what a player sees, and
// playing shots out finds a win that the aim guide's landing cell hides.
#include <gtest/gtest.h>

#include "ground/random.hpp"
#include "ground/state_fingerprint.hpp"
#include "tests/fixture.hpp"
#include "kit/planner.hpp"
#include "kit/shot_score.hpp"
#include "kit/shot_trial.hpp"

namespace bublarium::testing {
namespace {

// A red ball at the ceiling with a universal ball under it, and a red couple hanging from the universal
// ball's lower right. A red shot landing beside the universal ball turns it red and pops all five: the
// round is won. The guide's judge sees a universal ball as no colour, so the couple looks like the one
// group a red shot can pop.
State universal_keystone() {
    State s = empty_board();
    place(s, 0, 6, kolor_red);
    place(s, 1, 6, kolor_blue, specjal_universal);
    const int upper = place(s, 2, 7, kolor_red);
    const int lower = place(s, 3, 7, kolor_red);
    s.parowanie[upper] = parowanie_paired;
    s.parowanie[lower] = parowanie_paired;
    s.kolor[shot_slot] = kolor_red;
    s.kolor[s.k + 1] = kolor_red;
    return s;
}

// The state once the first frame has run and a ball can be shot.
State ready(State s) {
    FakeHost host;
    for (int n = 0; n < 100 && !kit::ready_to_shoot(s); ++n) frame(s, host);
    EXPECT_TRUE(kit::ready_to_shoot(s));
    return s;
}

TEST(Planner, WinsInOneShotWhereTheGuidesBestAimsDoNot) {
    const State s = ready(universal_keystone());
    const kit::ShotJudge judge(s);
    float best = -1e9F;
    for (const MousePosition& aim : kit::candidate_aims()) best = std::max(best, judge.judge(aim, kolor_red).value);
    int greedy_choices = 0;
    for (const MousePosition& aim : kit::candidate_aims()) {
        if (judge.judge(aim, kolor_red).value != best) continue;
        ++greedy_choices;
        EXPECT_FALSE(kit::try_shot(s, aim, built_in_pack()).after.wygrana) << "at " << aim.x << " " << aim.y;
    }
    EXPECT_GT(greedy_choices, 0);

    kit::Planner planner(kit::exact_look(), 1);
    const kit::Trial chosen = kit::try_shot(s, planner.choose_aim(s), built_in_pack());
    EXPECT_TRUE(chosen.after.wygrana);
}

TEST(Planner, ATrialLeavesTheStateAndTheRandomSequenceAsTheyWere) {
    seed_random(77);
    const State s = ready(universal_keystone());
    const RandomSequence before = saved_random();
    const std::uint64_t fingerprint = state_fingerprint(s);
    kit::Planner planner(kit::exact_look(), 1);
    planner.choose_aim(s);
    EXPECT_EQ(state_fingerprint(s), fingerprint);
    RandomSequence expected = before;
    for (int n = 0; n < 5; ++n) EXPECT_EQ(draw_random(), expected.draw());
}

TEST(Planner, SeesNeitherTheQueueBehindTheNextBallNorTheGamesDraws) {
    const State s = ready(universal_keystone());
    State other = s;
    for (int i = s.k + 2; i < shot_slot; ++i) other.kolor[i] = kolor_yellow;
    for (const MousePosition& aim : kit::aim_fan(12)) {
        seed_random(1);
        const kit::Trial one = kit::try_shot(s, aim, built_in_pack());
        seed_random(2);
        const kit::Trial two = kit::try_shot(other, aim, built_in_pack());
        EXPECT_EQ(state_fingerprint(one.after), state_fingerprint(two.after)) << "at " << aim.x << " " << aim.y;
    }
}

}  // namespace
}  // namespace bublarium::testing
