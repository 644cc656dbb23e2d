// Window events: close, fire, acknowledge, pause, the main menu and the dump of the group marks.
#pragma once

#include <iosfwd>

#include "game/frame_input.hpp"

namespace bublarium {

struct State;
class Host;

// One event of the frame; true when it opens the main menu (Escape), which the caller shows before
// the frame's next event.
bool handle_event(State& s, Host& host, const Event& event);

// The group marks of the board in its honeycomb rows, as key D prints them.
void dump_group_marks(const State& s, std::ostream& out);

}  // namespace bublarium
