/*
 * Turns a mouse position into the cannon angle in degrees, counted anticlockwise from pointing
 * right and clamped to the allowed aim; aim stores it in s.stan.
 */
#include "shooting/aiming.hpp"

#include <cmath>

#include "ground/arctangent.hpp"
#include "ground/constants.hpp"
#include "ground/geometry.hpp"
#include "ground/state.hpp"

namespace bublarium {

float aim_angle_from(float cannon_x, float cannon_y, int mouse_x, int mouse_y) {
    float mposx = static_cast<float>(mouse_x) - cannon_x;
    float mposy = static_cast<float>(mouse_y) - cannon_y;
    mposx = std::round(mposx);
    // Window y grows downward, so the height is negated: a mouse above the cannon gives a positive
    // mposy.
    mposy = -std::round(mposy);
    // Never divide by zero: straight above the cannon gives just under 90 degrees.
    if (std::fabs(mposx) < 1) {
        mposx = 0.1f;
    }
    if (std::fabs(mposy) < 1) {
        mposy = 0;
    }
    float stan = static_cast<float>(static_cast<double>(arctangent(mposy / mposx) * 180) / pi);
    // The arctangent covers only -90..90, so 180 is added left of the cannon. For example, a mouse
    // 50 left and 50 above gives atan(-1) = -45 degrees, which becomes 135.
    if (mposx <= 0) {
        stan += 180;
    }
    if (stan < lowest_aim_right) {
        stan = lowest_aim_right;
    }
    if (stan > lowest_aim_left) {
        stan = lowest_aim_left;
    }
    return stan;
}

float aim_angle(const State& s, int mouse_x, int mouse_y) { return aim_angle_from(s.x[0], s.y[0], mouse_x, mouse_y); }

void aim(State& s, int mouse_x, int mouse_y) { s.stan = aim_angle(s, mouse_x, mouse_y); }

}  // namespace bublarium
