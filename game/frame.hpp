// One frame of the game loop: round build, round transitions, title, update phases, events and drawing.
#pragma once

#include "game/frame_cues.hpp"
#include "game/neighbour_scans.hpp"

namespace bublarium {

struct State;
struct FrameInput;
class Host;

// `input` is all the player does in this frame. The board scans are the game's own unless a test or
// benchmark compares them with others. Returns what happened in the frame, for its sounds.
FrameCues frame(State& s, Host& host, const FrameInput& input, const BoardScans& scans = neighbour_scans());

// Whether this frame would open the round menu after an acknowledged and waited-out win or loss.
bool round_menu_due(const State& s);

// Whether the round has ended and its wait is over, so that a click now opens the round menu.
bool click_leads_on(const State& s);

// Start-up of the game state once the window knows its width: the cannon slot and the ceiling.
void place_cannon(State& s, int window_width);

}  // namespace bublarium
