#include <gtest/gtest.h>

#include <optional>
#include <string>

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
        *console = host.out.str();
    }
    const std::optional<BallShape> shape = host.drawn_slot(5);
    EXPECT_TRUE(shape.has_value());
    return shape.value_or(BallShape{});
}

struct ColourLook {
    int kolor;
    Picture plain;
    Tint tint;
};

const ColourLook colour_looks[] = {
    {1, Picture::Kula1, Tint::Green}, {2, Picture::Kula2, Tint::Yellow}, {3, Picture::Kula3, Tint::Red},
    {4, Picture::Kula4, Tint::Blue},  {5, Picture::Kula5, Tint::Cyan},
};

struct KindLook {
    int specjal;
    Picture picture;  // None: the plain picture of the colour
    bool tinted;
};

const KindLook kind_looks[] = {
    {0, Picture::None, false},   {2, Picture::Target, true},  {3, Picture::Przenikanie, true},
    {4, Picture::Pytanie, true}, {11, Picture::Lod, false},   {12, Picture::Jajo1, false},
    {13, Picture::Jajo2, false}, {14, Picture::Spanie, true}, {15, Picture::Uniwersal, false},
};

TEST(BallLook, PlainColoursByKind) {
    for (const ColourLook& colour : colour_looks) {
        for (const KindLook& kind : kind_looks) {
            std::string console;
            const BallShape shape = look_of(colour.kolor, kind.specjal, &console);
            const Picture picture = kind.picture == Picture::None ? colour.plain : kind.picture;
            EXPECT_EQ(shape.picture, picture) << "kolor " << colour.kolor << " specjal " << kind.specjal;
            EXPECT_EQ(shape.tint, kind.tinted ? colour.tint : Tint::White)
                << "kolor " << colour.kolor << " specjal " << kind.specjal;
            EXPECT_EQ(console, "");
        }
    }
}

TEST(BallLook, SpecialColoursIgnoreTheKind) {
    struct Case {
        int kolor;
        Picture picture;
    };
    const Case cases[] = {{6, Picture::Kula6}, {7, Picture::Kula7}, {10, Picture::Pytanie}};
    for (const Case& c : cases) {
        for (const int specjal : {0, 2, 11, 14, 1, 99}) {
            std::string console;
            const BallShape shape = look_of(c.kolor, specjal, &console);
            EXPECT_EQ(shape.picture, c.picture) << "kolor " << c.kolor << " specjal " << specjal;
            EXPECT_EQ(shape.tint, Tint::White);
            EXPECT_EQ(console, "");
        }
    }
}

TEST(BallLook, InvalidKindIsAWhiteBallAndNamesItsSlot) {
    for (const int specjal : {1, 5, 9, 10, -11, 16}) {
        std::string console;
        const BallShape shape = look_of(3, specjal, &console);
        EXPECT_EQ(shape.picture, Picture::None) << specjal;
        EXPECT_EQ(shape.tint, Tint::White);
        EXPECT_EQ(console, "zly specjal5\n") << specjal;
    }
}

TEST(BallLook, InvalidColourIsAWhiteBallWithABareMessage) {
    for (const int kolor : {0, 8, 9, 11, -1}) {
        std::string console;
        const BallShape shape = look_of(kolor, 0, &console);
        EXPECT_EQ(shape.picture, Picture::None) << kolor;
        EXPECT_EQ(shape.tint, Tint::White);
        EXPECT_EQ(console, "zly kolor") << kolor;
    }
}

TEST(BallLook, InvalidCodesAreReportedEveryFrameAlsoForHiddenSlots) {
    State s = empty_board();
    place(s, 0, 1, 1);
    const int popped = place(s, 0, 4, 2, 7);
    s.kula[popped] = false;
    s.kolor[23] = 0;  // a parked slot
    s.pause = true;
    FakeHost host;
    frame(s, host);
    frame(s, host);
    // The pass runs from the top slot down, so slot 23 reports before slot 4.
    EXPECT_EQ(host.out.str(), "zly kolorzly specjal4\nzly kolorzly specjal4\n");
}

TEST(BallLook, OnlyThePassThroughShotHasAnOutline) {
    for (const bool przenikanie : {false, true}) {
        State s = empty_board();
        place(s, 0, 1, 1, 3);
        s.przenikanie = przenikanie;
        FakeHost host;
        frame(s, host);
        for (const BallShape& shape : host.drawn) {
            EXPECT_EQ(shape.outline, przenikanie && shape.slot == shot_slot) << "slot " << shape.slot;
        }
    }
}

}  // namespace
}  // namespace bublarium::testing
