// One frame of the game loop: round build, round transitions, title, update phases, events and drawing.
#pragma once

namespace bublarium {

struct State;
class Host;

void frame(State& s, Host& host);

// Whether this frame would open the round menu after an acknowledged and waited-out win or loss.
bool round_menu_due(const State& s);

// Start-up of the game state once the window knows its width: the cannon slot and the ceiling.
void place_cannon(State& s, int window_width);

}  // namespace bublarium
