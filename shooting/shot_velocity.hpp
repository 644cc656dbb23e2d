// The step of a shot fired at an angle: the same for the flight and for the aim guide.
#pragma once

#include "ground/constants.hpp"
#include "ground/sine_cosine.hpp"

namespace bublarium {

struct Step {
    float x;
    float y;
};

inline Step shot_step(float stan, unsigned int speed) {
    const double radians = static_cast<double>(stan / 180) * pi;
    return {static_cast<float>(cosine(radians) * speed), static_cast<float>(-sine(radians) * speed)};
}

}  // namespace bublarium
