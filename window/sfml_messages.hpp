// SFML's own messages, which it writes to standard error: every one passes but the note that the driver
// cannot switch vertical sync. SFML switches it off at every window's creation, and a driver without that
// control (a virtual display, some others) says so at every start, which tells a player nothing.
#pragma once

namespace bublarium {

// From now on, for the whole run.
void leave_out_vertical_sync_note();

}  // namespace bublarium
