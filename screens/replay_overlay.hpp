// The replay viewer's line over the field: how it plays now and where it stands, or how it ends.
#pragma once

#include <string>

#include "ground/texts.hpp"
#include "history/replay.hpp"
#include "history/replay_run.hpp"

namespace bublarium {

struct ReplayPlace {
    bool paused = false;
    int speed = 1;  // frames a step
    bool over = false;
    long long frame = 0;   // frames shown so far
    long long frames = 0;  // frames recorded
};

// "x4   klatka 120 z 840", "Pauza   klatka 120 z 840", or at the end the keys that close the viewer.
std::string replay_overlay(const ReplayPlace& place, const Language& language);
// Whether the replay ended as its recording did, for the player: the round, or the frame after which the
// state first differs (bublarium-sim --replay says more).
std::string replay_verdict(const Replay& replay, const ReplayVerdict& verdict, const Language& language);

}  // namespace bublarium
