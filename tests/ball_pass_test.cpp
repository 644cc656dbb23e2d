/*
 * Checks the pass that turns the board into ball shapes each frame: the order shapes are drawn in,
 * which slots it skips, the idle hint that shakes balls near the aim guide's landing point, and
 * pops and falls that keep running while paused. Each test builds a board with place, runs frame
 * through a FakeHost and reads the shapes back by slot. offset measures how far a drawn shape sits
 * from the ball's stored position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "ground/codes.hpp"
#include "ground/frame_counts.hpp"
#include "ground/geometry.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

// Euclidean distance between the drawn and stored centre: 0 when drawn in place, 1 for a one-pixel
// shake.
float offset(const BallShape& shape, const State& s, int slot) {
    return std::hypot(shape.x - s.x[slot], shape.y - s.y[slot]);
}

TEST(BallPass, ShotFirstThenNextBallThenBoardFromTheTop) {
    State s = empty_board();
    place(s, 0, 6, kolor_green);
    // With s.k at 152, slot 152 is the loaded ball and 153 the next one. The expected order is the
    // shot, then 153, then 151 down to 1; slot 152 and the queue above 153 are left out.
    s.k = 152;
    FakeHost host;
    frame(s, host);

    std::vector<int> expected = {shot_slot, 153};
    for (int i = 151; i >= 1; --i) {
        expected.push_back(i);  // every slot below the loaded one; parked slots are drawn off-screen
    }
    std::vector<int> order;
    for (const BallShape& shape : host.balls()) {
        order.push_back(shape.slot);
    }
    EXPECT_EQ(order, expected) << "slot 152 is loaded and hidden; the queue is not drawn";
    // Hiding the loaded slot during the pass must not leave kula[152] false afterwards.
    EXPECT_TRUE(s.kula[152]) << "the loaded slot is shown again after the pass";
}

TEST(BallPass, HiddenSlotsAreNotDrawn) {
    State s = empty_board();
    const int shown = place(s, 0, 6, kolor_green);
    const int hidden = place(s, 0, 7, kolor_green);
    // A slot with kula false gets no shape at all, not an off-screen one.
    s.kula[hidden] = false;
    FakeHost host;
    frame(s, host);
    EXPECT_TRUE(host.drawn_slot(shown).has_value());
    EXPECT_FALSE(host.drawn_slot(hidden).has_value());
}

// With the player idle, only board balls within 48 pixels of the aim guide's landing point shake, by one pixel.
TEST(BallPass, IdleHintShakesBoardBallsNearTheLandingPoint) {
    struct Case {
        int bezczynny;
        bool shakes;
        int after;
    };
    // A count of exactly idle_hint_start does not shake yet. Counts from idle_hint_start + 1 up to
    // idle_hint_end do. One past the end, the count is reset to idle_hint_restart in that frame
    // with no shake. Paused, the count otherwise stays where it is.
    const Case cases[] = {
        {idle_hint_start, false, idle_hint_start},
        {idle_hint_start + 1, true, idle_hint_start + 1},
        {idle_hint_end, true, idle_hint_end},
        {idle_hint_end + 1, false, idle_hint_restart},
    };
    for (const Case& c : cases) {
        State s = empty_board();
        const CellCentre point = cell_centre(1, 7, s.r[1]);  // (187, 44.784)
        const int touching = place(s, 0, 7, kolor_green);    // 24 pixels away
        const int at_limit = place(s, 1, 5, kolor_green);    // 48 pixels away, same row
        const int two_rows_down = place(s, 3, 7, kolor_green);  // 41.6 pixels away
        const int beyond = place(s, 3, 5, kolor_green);         // 63.5 pixels away
        const int far = place(s, 1, 10, kolor_green);           // 72 pixels away
        // The landing point is set by hand to the cell centre, so the distances in the comments
        // above are measured from it.
        s.pozx[guide_landing_point] = point.x;
        s.pozy[guide_landing_point] = point.y;
        s.x[s.k + 1] = 190;  // the next ball, moved next to the point: it never shakes
        s.y[s.k + 1] = 50;
        s.x[shot_slot] = 180;
        s.y[shot_slot] = 40;
        s.pause = true;  // the idle count stands still; the pass runs anyway
        s.bezczynny = c.bezczynny;
        FakeHost host;
        frame(s, host);
        EXPECT_EQ(s.bezczynny, c.after);
        // Within 48 pixels, the limit itself included, each ball is drawn exactly one pixel off
        // its stored centre.
        for (const int slot : {touching, at_limit, two_rows_down}) {
            const BallShape shape = host.drawn_slot(slot).value();
            if (c.shakes) {
                EXPECT_NEAR(offset(shape, s, slot), 1.0f, 1e-4f) << c.bezczynny << " slot " << slot;
            } else {
                EXPECT_EQ(offset(shape, s, slot), 0.0f) << c.bezczynny << " slot " << slot;
            }
        }
        // Beyond 48 pixels nothing moves, and neither the next ball nor the shot shakes even when
        // placed close to the point.
        for (const int slot : {beyond, far, s.k + 1, shot_slot}) {
            EXPECT_EQ(offset(host.drawn_slot(slot).value(), s, slot), 0.0f) << c.bezczynny << " slot " << slot;
        }
    }
}

// Unpaused for 420 frames: one run of 30 shaking frames, 81 frames of rest, then a second run of
// 30 from frame 382 to 411, 60 in all.
TEST(BallPass, IdleHintIsCutAfterThirtyFramesAndComesBackAfterEightyOne) {
    State s = empty_board();
    const int ball = place(s, 0, 6, kolor_green);
    s.pozx[guide_landing_point] = s.x[ball];
    s.pozy[guide_landing_point] = s.y[ball];
    FakeHost host;
    host.mouse_at = {window_size - 1, cannon_y};  // an aim that meets nothing keeps the landing point
    std::vector<int> shaking_frames;
    for (int n = 1; n <= 420; ++n) {
        frame(s, host);
        if (offset(host.drawn_slot(ball).value(), s, ball) > 0.5f) {
            shaking_frames.push_back(n);
        }
    }
    ASSERT_EQ(shaking_frames.size(), 60u);
    EXPECT_EQ(shaking_frames.front(), idle_hint_start + 1);
    EXPECT_EQ(shaking_frames[29], idle_hint_end);
    EXPECT_EQ(shaking_frames[30], 382) << "81 frames of rest after the cap";
    EXPECT_EQ(shaking_frames.back(), 411);
}

TEST(BallPass, NoBallShakesWhileTheFullGuideIsShown) {
    State s = empty_board();
    const int ball = place(s, 0, 6, kolor_green);
    // With bonus 3 the rules show the whole guide, and no board ball shakes then, whatever the
    // idle count.
    s.bonus = 3;
    s.bezczynny = 280;
    FakeHost host;
    host.mouse_at = {cannon_x, 100};  // aimed straight at the ball
    frame(s, host);
    EXPECT_EQ(offset(host.drawn_slot(ball).value(), s, ball), 0.0f);
}

TEST(BallPass, PopsGoOnWhilePaused) {
    State s = empty_board();
    place(s, 0, 1, kolor_green);
    const int ball = place(s, 0, 6, kolor_yellow);
    // parowanie_doomed starts a pop on this ball.
    s.parowanie[ball] = parowanie_doomed;
    s.pause = true;
    FakeHost host;
    std::vector<float> radii;
    for (int n = 0; n < 13; ++n) {
        frame(s, host);
        if (const std::optional<BallShape> shape = host.drawn_slot(ball)) {
            radii.push_back(shape->radius);
            EXPECT_EQ(shape->origin_x, shape->radius) << "a popping ball stays centred";
            EXPECT_EQ(shape->origin_y, shape->radius);
        }
    }
    // The radius drops by one per frame from 11 to 1. The remaining two of the 13 frames draw
    // nothing for the slot, since it is hidden by then.
    EXPECT_EQ(radii, (std::vector<float>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // The finished pop adds 15 to the score, and the slot ends as popped and hidden.
    EXPECT_EQ(s.score, 15);
    EXPECT_EQ(s.parowanie[ball], parowanie_popped);
    EXPECT_FALSE(s.kula[ball]);
    EXPECT_EQ(s.z[ball], 12);
}

TEST(BallPass, FallsGoOnWhilePaused) {
    State s = empty_board();
    place(s, 0, 1, kolor_green);
    const int ball = place(s, 3, 6, kolor_yellow);
    // laczenie_falling sets the ball falling. Each frame's step makes y = y * 1.025 - x * 0.0015.
    s.laczenie[ball] = laczenie_falling;
    s.pause = true;
    FakeHost host;
    const float start = s.y[ball];
    frame(s, host);
    frame(s, host);
    EXPECT_GT(s.y[ball], start);
    // After two frames the shape is one step behind the state: it shows y after the first step,
    // computed in double and cast to float, while s.y already holds the second.
    EXPECT_EQ(host.drawn_slot(ball)->y, static_cast<float>(start * 1.025 - s.x[ball] * 0.0015))
        << "the shape shows the position before this frame's step";
}

}  // namespace
}  // namespace bublarium::testing
