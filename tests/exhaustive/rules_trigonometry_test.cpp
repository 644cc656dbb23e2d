// The rules' sines and cosines against the same formulas with the C library's, over every value each
// formula can meet: the floats the rules keep, and so every replay and trace, stay the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>

#include "game/ball_pass.hpp"
#include "ground/constants.hpp"
#include "ground/frame_counts.hpp"
#include "ground/geometry.hpp"
#include "ground/sine_cosine.hpp"
#include "ground/state.hpp"
#include "menus/menu_pointer.hpp"
#include "menus/wheel.hpp"
#include "resolution/pops_and_falls.hpp"
#include "shooting/shot_velocity.hpp"
#include "tests/exhaustive/float_sweep.hpp"

namespace bublarium::testing {
namespace {

bool same_floats(float a, float b) { return bits_of(a) == bits_of(b); }

// Every float aim from lowest_aim_right to lowest_aim_left, where aim() clamps every aim, and the state's
// first aim of 0; at the rules' one shot speed, which no rule changes.
TEST(RulesTrigonometry, ShotStepsAreTheCLibrarysForEveryAim) {
    const unsigned int speed = State{}.s;
    const auto differs = [=](float stan) {
        const double radians = static_cast<double>(stan / 180) * pi;
        const Step expected{static_cast<float>(std::cos(radians) * speed),
                            static_cast<float>(-std::sin(radians) * speed)};
        const Step step = shot_step(stan, speed);
        return !same_floats(step.x, expected.x) || !same_floats(step.y, expected.y);
    };
    const std::uint64_t differing =
        count_differing(bits_of(lowest_aim_right), bits_of(lowest_aim_left),
                        [&differs](std::uint32_t bits) { return differs(float_of(bits)); });
    EXPECT_EQ(differing, 0u);
    EXPECT_FALSE(differs(State{}.stan));
}

// Every float clock from 2^-10 to 2^17, and 0 where it starts: a rolling ball adds a thousandth of its x,
// always over 0.03, and the clock is set back to 0 as each ball leaves, long before it reaches 2^17.
TEST(RulesTrigonometry, RollingHeightsAreTheCLibrarysForEveryClock) {
    const auto differs = [](float czas) {
        return !same_floats(rolling_height(czas), static_cast<float>(roll_y + 2 * std::sin(0.99 * czas)));
    };
    const std::uint64_t differing = count_differing(bits_of(0x1p-10f), bits_of(0x1p17f), [&differs](std::uint32_t bits) {
        return differs(float_of(bits));
    });
    EXPECT_EQ(differing, 0u);
    EXPECT_FALSE(differs(0));
}

// Every idle count the hint shakes at. The shake adds one double to a coordinate and rounds once, so equal
// doubles give equal coordinates for every coordinate; the coordinates across the field check the rounding.
TEST(RulesTrigonometry, IdleShakesAreTheCLibrarysForEveryCount) {
    constexpr std::uint32_t coordinate_stride = 97;
    for (int bezczynny = idle_hint_start; bezczynny <= idle_hint_end; ++bezczynny) {
        const int angle = 20 * bezczynny;
        EXPECT_EQ(sine(angle), std::sin(angle)) << bezczynny;
        EXPECT_EQ(cosine(angle), std::cos(angle)) << bezczynny;
        int differing = 0;
        for (std::uint32_t bits = bits_of(left_wall_x); bits <= bits_of(right_wall_x); bits += coordinate_stride) {
            const float coordinate = float_of(bits);
            differing += !same_floats(shaken_x(coordinate, bezczynny), static_cast<float>(coordinate + std::sin(angle)));
            differing += !same_floats(shaken_y(coordinate, bezczynny), static_cast<float>(coordinate + std::cos(angle)));
        }
        EXPECT_EQ(differing, 0) << bezczynny;
    }
}

// The rotation of every circle while `menu_pos`, which moves a tenth at a time from 0, stays within this
// many steps either way: over 170 whole turns of the wheel in one direction.
constexpr float farthest_wheel_step = 4096;

std::set<float> reachable_rotations() {
    std::set<float> rotations;
    for (const int direction : {-1, 1}) {
        State s;
        s.menu_rotacja = direction * static_cast<int>(farthest_wheel_step + 1);
        while (std::fabs(s.menu_pos) <= farthest_wheel_step) {
            for (s.menu_start = 1; s.menu_start <= round_count; ++s.menu_start) {
                for (int n = 1; n <= round_count; ++n) {
                    rotations.insert(circle_rotation(s, n, round_count));
                }
            }
            animate_wheel(s);
        }
    }
    return rotations;
}

// The C library's float sine is not correctly rounded (at about 2 % of the angles), so a centre may lie an ulp
// away from where it put it; what the rules take from a centre, the circle under the mouse, stays the same for
// every point of the field's grid around each circle at every reachable rotation.
TEST(RulesTrigonometry, WheelCirclesAreUnderTheSamePointsAsWithTheCLibrary) {
    constexpr float menus_pi = 3.14159265f;  // the wheel's own pi
    const std::set<float> rotations = reachable_rotations();
    int differing = 0;
    for (const float rotation : rotations) {
        Wheel wheel;
        for (WheelCircle& circle : wheel.circles) {
            circle.rotation = rotation;  // circle 1 answers first
        }
        const float from_top = (rotation - top_rotation) * menus_pi / 180;
        const FieldSpot centre{wheel_centre + wheel_ring_radius * std::sin(from_top),
                               wheel_centre - wheel_ring_radius * std::cos(from_top)};
        const int reach = static_cast<int>(wheel_circle_radius) + 2;
        for (int x = static_cast<int>(centre.x) - reach; x <= static_cast<int>(centre.x) + reach; ++x) {
            for (int y = static_cast<int>(centre.y) - reach; y <= static_cast<int>(centre.y) + reach; ++y) {
                const float dx = static_cast<float>(x) + 0.5f - centre.x;
                const float dy = static_cast<float>(y) + 0.5f - centre.y;
                const bool under = dx * dx + dy * dy <= wheel_circle_radius * wheel_circle_radius;
                differing += (circle_at(wheel, {x, y}) == 1) != under;
            }
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(rotations.size(), 1000u);
}

}  // namespace
}  // namespace bublarium::testing
