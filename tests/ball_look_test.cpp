/*
 * Checks which picture and tint the draw pass gives a ball for each colour and kind code, and what
 * it prints to the console for codes it does not know. look_of places one ball in slot 5 of an
 * empty board, draws one paused frame through a FakeHost and reads back the shape drawn for that
 * slot, plus the console text if asked. Plain colours pick their picture by kind and are tinted
 * only for some kinds. The special colours keep one picture whatever the kind. Bad codes give a
 * white ball with Picture::None and a message.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ground/codes.hpp"
#include "tests/fixture.hpp"

namespace bublarium::testing {
namespace {

// Draws one paused frame with the ball of slot 5 given a colour and a kind.
BallShape look_of(int kolor, int specjal, std::string* console = nullptr) {
    State s = empty_board();
    place(s, 0, 5, kolor, specjal);
    s.pause = true;
    FakeHost host;
    frame(s, host);
    if (console != nullptr) {
        *console = host.printed().str();
    }
    // If slot 5 was not drawn, the EXPECT fails and a default BallShape comes back, so the
    // caller's own checks still run and report.
    const std::optional<BallShape> shape = host.drawn_slot(5);
    EXPECT_TRUE(shape.has_value());
    return shape.value_or(BallShape{});
}

// Each plain colour code with the picture it shows as a plain ball and the tint used when its kind
// is a tinted one.
struct ColourLook {
    int kolor;
    Picture plain;
    Tint tint;
};

const ColourLook colour_looks[] = {
    {kolor_green, Picture::Kula1, Tint::Green}, {kolor_yellow, Picture::Kula2, Tint::Yellow},
    {kolor_red, Picture::Kula3, Tint::Red},     {kolor_blue, Picture::Kula4, Tint::Blue},
    {kolor_cyan, Picture::Kula5, Tint::Cyan},
};

struct KindLook {
    int specjal;
    Picture picture;  // None: the plain picture of the colour
    bool tinted;
};

// All nine kind codes. Only target, pass-through, question and sleeping are tinted by the ball's
// colour. The others show a fixed picture untinted, or the colour's own picture for the plain
// kind.
const KindLook kind_looks[] = {
    {specjal_plain, Picture::None, false},
    {specjal_target, Picture::Target, true},
    {specjal_pass_through, Picture::Przenikanie, true},
    {specjal_question, Picture::Pytanie, true},
    {specjal_ice, Picture::Lod, false},
    {specjal_egg_one_hit, Picture::Jajo1, false},
    {specjal_egg_two_hits, Picture::Jajo2, false},
    {specjal_sleeping, Picture::Spanie, true},
    {specjal_universal, Picture::Uniwersal, false},
};

TEST(BallLook, PlainColoursByKind) {
    for (const ColourLook& colour : colour_looks) {
        for (const KindLook& kind : kind_looks) {
            std::string console;
            const BallShape shape = look_of(colour.kolor, kind.specjal, &console);
            // Picture::None in the table means the colour's own plain picture, e.g. kolor_red with
            // specjal_plain expects Picture::Kula3.
            const Picture picture = kind.picture == Picture::None ? colour.plain : kind.picture;
            EXPECT_EQ(shape.picture, picture) << "kolor " << colour.kolor << " specjal " << kind.specjal;
            EXPECT_EQ(shape.tint, kind.tinted ? colour.tint : Tint::White)
                << "kolor " << colour.kolor << " specjal " << kind.specjal;
            // Valid colour and kind codes print nothing.
            EXPECT_EQ(console, "");
        }
    }
}

TEST(BallLook, SpecialColoursIgnoreTheKind) {
    struct Case {
        int kolor;
        Picture picture;
    };
    const Case cases[] = {
        {kolor_lost, Picture::Kula6}, {kolor_sinking, Picture::Kula7}, {kolor_question, Picture::Pytanie}};
    for (const Case& c : cases) {
        // 1 and 99 are not kind codes of the table. A special colour still shows its own picture
        // and prints nothing for them.
        for (const int specjal : {specjal_plain, specjal_target, specjal_ice, specjal_sleeping, 1, 99}) {
            std::string console;
            const BallShape shape = look_of(c.kolor, specjal, &console);
            EXPECT_EQ(shape.picture, c.picture) << "kolor " << c.kolor << " specjal " << specjal;
            EXPECT_EQ(shape.tint, Tint::White);
            EXPECT_EQ(console, "");
        }
    }
}

TEST(BallLook, InvalidKindIsAWhiteBallAndNamesItsSlot) {
    // Codes outside the kind table. The message is the text followed by the slot number and a
    // newline, here slot 5.
    for (const int specjal : {1, 5, 9, 10, -11, 16}) {
        std::string console;
        const BallShape shape = look_of(kolor_red, specjal, &console);
        EXPECT_EQ(shape.picture, Picture::None) << specjal;
        EXPECT_EQ(shape.tint, Tint::White);
        EXPECT_EQ(console, "zly specjal5\n") << specjal;
    }
}

TEST(BallLook, InvalidColourIsAWhiteBallWithABareMessage) {
    for (const int kolor : {0, 8, 9, 11, -1}) {
        std::string console;
        const BallShape shape = look_of(kolor, specjal_plain, &console);
        EXPECT_EQ(shape.picture, Picture::None) << kolor;
        EXPECT_EQ(shape.tint, Tint::White);
        // Unlike a bad kind, a bad colour's message carries no slot number and no newline.
        EXPECT_EQ(console, "zly kolor") << kolor;
    }
}

TEST(BallLook, InvalidCodesAreReportedEveryFrameAlsoForHiddenSlots) {
    State s = empty_board();
    place(s, 0, 1, kolor_green);
    // Kind 7 is not in the kind table, and the ball is then hidden: reports still come from slots
    // that are not drawn.
    const int popped = place(s, 0, 4, kolor_yellow, 7);
    s.kula[popped] = false;
    // Colour 0 is invalid, as the InvalidColour test shows.
    s.kolor[23] = 0;  // a parked slot
    s.pause = true;
    FakeHost host;
    frame(s, host);
    // A second frame repeats both messages, so each frame reports again rather than once per slot.
    frame(s, host);
    // The pass runs from the top slot down, so slot 23 reports before slot 4.
    EXPECT_EQ(host.printed().str(), "zly kolorzly specjal4\nzly kolorzly specjal4\n");
}

TEST(BallLook, OnlyThePassThroughShotHasAnOutline) {
    for (const bool przenikanie : {false, true}) {
        State s = empty_board();
        place(s, 0, 1, kolor_green, specjal_pass_through);
        s.przenikanie = przenikanie;
        FakeHost host;
        frame(s, host);
        for (const BallShape& shape : host.balls()) {
            // The board ball of the pass-through kind never gets an outline. Only the shot slot
            // does, and only while s.przenikanie is set.
            EXPECT_EQ(shape.outline, przenikanie && shape.slot == shot_slot) << "slot " << shape.slot;
        }
    }
}

}  // namespace
}  // namespace bublarium::testing
