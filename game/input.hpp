// Window events: close, fire, acknowledge, pause, the main menu and the dump of the group marks.
#pragma once

#include <iosfwd>
#include <vector>

#include "game/frame_input.hpp"

namespace bublarium {

struct State;
class Host;

void handle_events(State& s, Host& host, const std::vector<Event>& events);

// The group marks of the board in its honeycomb rows, as key D prints them.
void dump_group_marks(const State& s, std::ostream& out);

}  // namespace bublarium
