// Waits and cycles of the rules, counted in running frames.
#pragma once

namespace bublarium {

// An acknowledged round end opens the round menu once its count has passed these.
constexpr int win_wait = 120;
constexpr int loss_wait = 270;

// An idle player sees the balls near the predicted landing point shake from this idle count on;
// a count past the end of the cycle starts it again at the restart count, some frames before the shaking.
constexpr int idle_hint_start = 270;
constexpr int idle_hint_end = 300;
constexpr int idle_hint_restart = 190;

}  // namespace bublarium
