// One shot played on a copy of the state with the game's own frame function, until the board is at rest:
// the landing, the pops and falls, the specials and the ceiling's drop are the rules' own, not a guess.
#pragma once

#include <vector>

#include "board/round_catalogue.hpp"
#include "game/frame_input.hpp"
#include "ground/state.hpp"

namespace bublarium::kit {

// The mouse point `degrees` above the horizon, seen from the cannon (0 is to the right).
MousePosition aim_at_degrees(double degrees);
// `count` angles spread evenly across the cannon's whole range, right to left, in degrees.
std::vector<double> fan_degrees(int count);
// The mouse points of those angles.
std::vector<MousePosition> aim_fan(int count);

// A ball can be shot: the last one has come to rest and the round goes on.
bool ready_to_shoot(const State& s);
// Nothing moves any more and no drop is due: the round-end tests have judged the board.
bool board_at_rest(const State& s);

struct Trial {
    State after;
    bool launched = false;  // the game took the shot
    int frames = 0;
};

// Shoots the ball in the cannon at `aim` on a copy of `s` and plays frames until the board is at rest or
// the round has ended. Only what a player sees is used: the ball in the cannon and the next one; the
// queue behind them and the game's random sequence are replaced by the planner's own for the trial, and
// the game's sequence is as it was when this returns.
Trial try_shot(const State& s, MousePosition aim, const RoundPack& rounds);

// `s` with the colours a player cannot see yet (the queue behind the next ball) replaced by stand-ins.
State as_seen(const State& s);

}  // namespace bublarium::kit
