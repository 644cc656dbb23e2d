// The arc tangent the aim is measured with: the game's own, so that an aim is the same on every platform.
#pragma once

namespace bublarium {

// Gives for every float what glibc's atanf gives, the arc tangent the game was first played with.
float arctangent(float x);

}  // namespace bublarium
