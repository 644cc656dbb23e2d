// The two menus in windows of their own, as the game window calls them.
#pragma once

namespace bublarium {

struct State;
class SoundPlayer;
class RecordTable;
struct RoundsInPlay;

// The title screen, at start-up and on Escape during play; may end the process with status 1.
void show_main_menu(State& s, SoundPlayer& sounds, const RecordTable& records, const RoundsInPlay& rounds);
// The round wheel, once a won or lost round has been acknowledged and waited out; it shows the records.
void show_round_menu(State& s, SoundPlayer& sounds, const RecordTable& records, const RoundsInPlay& rounds);

}  // namespace bublarium
