// The scale chosen from the desktop, the full-screen scale, and the mouse mapped back to the field.
#include <gtest/gtest.h>

#include "window/window_scale.hpp"

namespace bublarium {
namespace {

struct ScaleCase {
    sf::Vector2u desktop;
    int window;       // at start
    int full_screen;  // after F11
};

TEST(WindowScale, ChosenFromTheDesktop) {
    const ScaleCase cases[] = {
        {{1920, 1080}, 2, 3},  // 80 % of 1080 is 864: 700 fits, 1050 does not
        {{1024, 768}, 1, 2},   // 614
        {{800, 800}, 1, 2},    // 640
        {{1280, 875}, 2, 2},   // exactly 700
        {{1280, 874}, 1, 2},   // one pixel short of 700
        {{2560, 1440}, 3, 4},  // 1152
        {{3840, 2160}, 4, 6},  // 1728
        {{1080, 1920}, 2, 3},  // a desktop standing upright
        {{300, 200}, 1, 1},    // smaller than the field: still 1
    };
    for (const ScaleCase& c : cases) {
        EXPECT_EQ(scale_for_desktop(c.desktop), c.window) << c.desktop.x << "x" << c.desktop.y;
        EXPECT_EQ(fitting_scale(c.desktop), c.full_screen) << c.desktop.x << "x" << c.desktop.y;
    }
}

struct WorkAreaCase {
    sf::IntRect work_area;
    int largest;           // the largest scale whose window and frame fit
    sf::Vector2i place;    // the frame's top-left corner at that scale
};

TEST(WindowScale, TheWindowAndItsFrameFitTheWorkArea) {
    const WorkAreaCase cases[] = {
        {{0, 0, 1920, 1080}, 2, {610, 170}},   // 1050 and a title bar do not fit 1080
        {{0, 0, 1920, 1090}, 3, {435, 0}},     // they do in 1090
        {{0, 40, 1920, 1040}, 2, {610, 190}},  // a panel at the top: the window under it
        {{70, 0, 1850, 1200}, 3, {470, 55}},   // a panel at the left
        {{0, 0, 300, 200}, 1, {0, 0}},         // smaller than the field: still 1, at the corner
    };
    for (const WorkAreaCase& c : cases) {
        const sf::Vector2u size(static_cast<unsigned int>(c.work_area.width),
                                static_cast<unsigned int>(c.work_area.height));
        EXPECT_EQ(scale_within(size), c.largest) << c.work_area.width << "x" << c.work_area.height;
        EXPECT_EQ(window_place(c.work_area, 350 * c.largest), c.place)
            << c.work_area.left << "," << c.work_area.top << " " << c.work_area.width << "x" << c.work_area.height;
    }
}

struct MouseCase {
    const char* what;
    sf::Vector2u surface;
    sf::Vector2i pixel;
    sf::Vector2i field;
};

TEST(WindowScale, MouseMappedToTheFieldPixelUnderIt) {
    const MouseCase cases[] = {
        {"scale 1 is the field itself", {350, 350}, {123, 45}, {123, 45}},
        {"scale 2, the first window pixel of a field pixel", {700, 700}, {246, 90}, {123, 45}},
        {"scale 2, the second window pixel of the same field pixel", {700, 700}, {247, 91}, {123, 45}},
        {"scale 2, the window's last pixel", {700, 700}, {699, 699}, {349, 349}},
        {"scale 3, the middle", {1050, 1050}, {525, 525}, {175, 175}},
        {"full screen 1920x1080 at 3: the field starts at x 435, y 15", {1920, 1080}, {435, 15}, {0, 0}},
        {"full screen, the field's last pixel", {1920, 1080}, {1484, 1064}, {349, 349}},
        {"full screen, the black band left of the field", {1920, 1080}, {100, 500}, {-112, 161}},
        {"full screen, just left of and above the field", {1920, 1080}, {434, 14}, {-1, -1}},
        {"full screen, right of and below the field", {1920, 1080}, {1485, 1079}, {350, 354}},
        {"scale 2, the mouse left of and above the window", {700, 700}, {-1, -3}, {-1, -2}},
        {"scale 2, the mouse right of and below the window", {700, 700}, {700, 801}, {350, 400}},
    };
    for (const MouseCase& c : cases) {
        const sf::Vector2i field = field_pixel(c.pixel, c.surface);
        EXPECT_EQ(field.x, c.field.x) << c.what;
        EXPECT_EQ(field.y, c.field.y) << c.what;
    }
}

TEST(WindowScale, FieldCentredAtTheFittingScale) {
    // A window that is not square, as a window manager might leave it: the smaller side decides.
    EXPECT_EQ(field_area({800, 700}), sf::IntRect(50, 0, 700, 700));
    const sf::IntRect full = field_area({1920, 1080});
    EXPECT_EQ(full, sf::IntRect(435, 15, 1050, 1050));
    EXPECT_EQ(field_area({700, 700}), sf::IntRect(0, 0, 700, 700));
}

}  // namespace
}  // namespace bublarium
