#include <gtest/gtest.h>

#include <set>

#include "ground/codes.hpp"
#include "ground/geometry.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

// Fires the loaded ball straight up (it drifts a hair to the right) and runs frames until the shot has
// ended, by a landing or by leaving the field.
void shoot_up(State& s, FakeHost& host) {
    const int k = s.k;
    host.mouse_at = {cannon_x, 100};
    host.click();
    for (int n = 0; n < 200 && s.k == k; ++n) {
        frame(s, host);
    }
    ASSERT_EQ(s.k, k + 1) << "the shot did not end";
}

bool busy(const State& s) {
    for (int i = 1; i < s.k; ++i) {
        if (s.parowanie[i] == parowanie_doomed || s.parowanie[i] == parowanie_popping ||
            s.laczenie[i] == laczenie_falling) {
            return true;
        }
    }
    return s.animacja;
}

// Runs frames until every pop and fall is over.
void settle(State& s, FakeHost& host) {
    for (int n = 0; n < 600 && busy(s); ++n) {
        frame(s, host);
    }
    ASSERT_FALSE(busy(s));
}

bool present(const State& s, int slot) {
    return s.kula[slot] && s.laczenie[slot] == laczenie_hanging && s.parowanie[slot] <= parowanie_paired;
}

// A ball of the given kind at (175, 24), right over the cannon, and a red paired couple to its
// right. The first shot, a red one, touches the special ball, lands beside it at (187, 44.784) and pops
// with the couple, which leaves that cell free for the next shot.
struct Scaffold {
    State s;
    int special;
    int left;
    int right;
};

Scaffold scaffold(int specjal, int kolor) {
    Scaffold b{empty_board(), 0, 0, 0};
    b.special = place(b.s, 0, 6, kolor, specjal);
    b.left = place(b.s, 0, 7, kolor_red);
    b.right = place(b.s, 0, 8, kolor_red);
    b.s.parowanie[b.left] = parowanie_paired;  // touching balls of one colour start paired
    b.s.parowanie[b.right] = parowanie_paired;
    b.s.kolor[shot_slot] = kolor_red;
    return b;
}

const CellCentre landing_cell = cell_centre(1, 7, 12);

struct KindCase {
    const char* name;
    int specjal;
    int kolor;
    int specjal_after_first;
    int kolor_after_first;
};

// The first landing is red; the second is of the special ball's own colour, because it is the
// only ball left hanging and the loaded colour is redrawn until it matches a hanging ball.
const KindCase kind_cases[] = {
    {"ice of the landing's colour", specjal_ice, kolor_red, specjal_plain, kolor_red},
    {"egg with two hits left", specjal_egg_two_hits, kolor_cyan, specjal_egg_one_hit, kolor_cyan},
    {"sleeping ball of another colour", specjal_sleeping, kolor_yellow, specjal_sleeping, kolor_yellow},
    {"universal ball", specjal_universal, kolor_blue, specjal_plain, kolor_red},
};

TEST(SpecialBalls, KindsChangeWithLandingsNextToThemButNeverPopInThatLanding) {
    for (const KindCase& c : kind_cases) {
        SCOPED_TRACE(c.name);
        Scaffold b = scaffold(c.specjal, c.kolor);
        State& s = b.s;
        FakeHost host;

        shoot_up(s, host);
        const int first = s.k - 1;
        ASSERT_EQ(s.x[first], landing_cell.x);
        ASSERT_EQ(s.y[first], landing_cell.y);
        settle(s, host);
        EXPECT_EQ(s.parowanie[first], parowanie_popped) << "the first ball popped with the couple";
        EXPECT_EQ(s.parowanie[b.left], parowanie_popped);
        EXPECT_EQ(s.parowanie[b.right], parowanie_popped);
        EXPECT_TRUE(present(s, b.special));
        EXPECT_EQ(s.specjal[b.special], c.specjal_after_first);
        EXPECT_EQ(s.kolor[b.special], c.kolor_after_first);
        EXPECT_EQ(s.score, 10 + 3 * 15);

        ASSERT_EQ(s.kolor[shot_slot], s.kolor[b.special]);
        shoot_up(s, host);
        const int second = s.k - 1;
        EXPECT_EQ(s.x[second], landing_cell.x);
        settle(s, host);
        EXPECT_EQ(s.specjal[b.special], specjal_plain) << "plain after the second landing";
        EXPECT_TRUE(present(s, b.special));
        EXPECT_TRUE(present(s, second)) << "a ball changed in a landing does not pop in it";
        EXPECT_EQ(s.score, 10 + 3 * 15 + 10);
    }
}

TEST(SpecialBalls, UniversalBallPopsFromTheNextLandingOn) {
    Scaffold b = scaffold(specjal_universal, kolor_blue);
    State& s = b.s;
    FakeHost host;
    shoot_up(s, host);
    settle(s, host);
    shoot_up(s, host);  // red beside the universal ball, now a plain red one: a pair
    settle(s, host);
    ASSERT_TRUE(present(s, b.special));
    shoot_up(s, host);  // red under the pair
    settle(s, host);
    EXPECT_EQ(s.parowanie[b.special], parowanie_popped);
    EXPECT_EQ(s.parowanie[s.k - 2], parowanie_popped);
    EXPECT_EQ(s.parowanie[s.k - 1], parowanie_popped);
    EXPECT_TRUE(s.wygrana) << "nothing hangs any more";
}

TEST(SpecialBalls, TargetAddsThreeBonusShotsWhenPoppedAndWhenFallenOut) {
    struct Case {
        const char* name;
        int row;
        int column;
        int kolor;
        bool pops;
    };
    const Case cases[] = {
        {"popped with the couple", 0, 7, kolor_red, true},
        {"hanging only from the couple", 1, 8, kolor_green, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scaffold b = scaffold(specjal_plain, kolor_green);
        State& s = b.s;
        const int target = place(s, c.row, c.column, c.kolor, specjal_target);
        FakeHost host;
        shoot_up(s, host);
        EXPECT_EQ(s.bonus, c.pops ? 3 : 0) << "a pop pays at once, a fall when the ball leaves the window";
        settle(s, host);
        EXPECT_EQ(s.bonus, 3);
        EXPECT_EQ(s.score, 10 + 3 * 15 + 3);
        EXPECT_EQ(s.kul_do_opadania, c.pops ? 5 : 6) << "a ball that falls out gives a shot back";
        EXPECT_FALSE(s.kula[target]);
    }
}

TEST(SpecialBalls, PassThroughShotKnocksLooseWhatItTouchesAndEndsAtTheTop) {
    State s = empty_board();
    const int anchor = place(s, 0, 1, kolor_green);
    const int same_colour = place(s, 0, 6, kolor_red);          // (175, 24)
    const int ice = place(s, 1, 7, kolor_yellow, specjal_ice);  // (187, 44.784)
    const int below = place(s, 2, 6, kolor_cyan);               // (175, 65.568)
    const int cut_off = place(s, 2, 7, kolor_blue);             // (199, 65.568): hangs only from the three above
    s.kolor[shot_slot] = kolor_red;
    s.przenikanie = true;  // a pass-through ball has just popped
    FakeHost host;
    host.mouse_at = {cannon_x, 100};
    host.click();

    std::set<int> knocked;
    float y_before = cannon_y;
    bool cluster_fell = false;
    for (int n = 0; n < 200 && s.k == first_loaded_slot; ++n) {
        frame(s, host);
        for (const int slot : {same_colour, ice, below, cut_off, anchor}) {
            if (s.laczenie[slot] == laczenie_falling) {
                knocked.insert(slot);
            }
        }
        if (!cluster_fell && s.laczenie[cut_off] != laczenie_hanging) {
            cluster_fell = true;
            EXPECT_LE(s.y[shot_slot], 7.0f) << "the shot's centre has reached the ceiling line";
            EXPECT_GT(y_before, 7.0f) << "and not a frame earlier";
            EXPECT_EQ(s.laczenie[cut_off], laczenie_falling);
        }
        y_before = s.y[shot_slot];
    }
    EXPECT_TRUE(cluster_fell);
    EXPECT_EQ(knocked, (std::set<int>{same_colour, ice, below, cut_off}));
    EXPECT_FALSE(s.przenikanie) << "cleared when the shot left at the top";
    EXPECT_EQ(s.x[first_loaded_slot], parked_x) << "the shot's slot is retired";
    EXPECT_EQ(s.laczenie[first_loaded_slot], laczenie_retired);
    EXPECT_EQ(s.x[shot_slot], cannon_x);
    EXPECT_EQ(s.y[shot_slot], cannon_y);
    settle(s, host);
    EXPECT_TRUE(present(s, anchor));
    EXPECT_EQ(s.score, 0) << "knocked balls earn nothing";
}

TEST(SpecialBalls, QuestionShotTakesTheColourOfAnIceBall) {
    State s = empty_board();
    const int ice = place(s, 0, 6, kolor_yellow, specjal_ice);
    const int neighbour = place(s, 0, 7, kolor_yellow);
    s.specjal[shot_slot] = specjal_question;  // a question ball has just popped
    FakeHost host;
    host.mouse_at = {cannon_x, 100};
    host.click();
    frame(s, host);
    EXPECT_EQ(s.kolor[shot_slot], kolor_question);
    shoot_up(s, host);
    const int landed = s.k - 1;
    EXPECT_EQ(s.kolor[landed], kolor_yellow);
    EXPECT_EQ(s.specjal[shot_slot], specjal_plain);
    EXPECT_NE(s.kolor[shot_slot], kolor_question);
    settle(s, host);
    EXPECT_EQ(s.specjal[ice], specjal_plain) << "thawed in the same landing";
    // Two plain yellow neighbours would have popped all three; the thawing ball does not count yet.
    EXPECT_TRUE(present(s, ice));
    EXPECT_TRUE(present(s, neighbour));
    EXPECT_TRUE(present(s, landed));
    EXPECT_EQ(s.parowanie[landed], parowanie_paired);
    EXPECT_EQ(s.parowanie[neighbour], parowanie_paired);
}

}  // namespace
}  // namespace bublarium::testing
