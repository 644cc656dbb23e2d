// The game's first start, before any round has been won, offers the how-to-play pages with a line over
// the title menu; a file in the game's folder remembers the offer, so that it is made once.
#pragma once

#include <string>

#include "history/records.hpp"

namespace bublarium {

extern const char* const how_to_play_offered_file_name;

// True when there are no records and the file at `offered_path` is not there yet, which it is from then on.
bool offer_how_to_play(const RecordTable& records, const std::string& offered_path);

}  // namespace bublarium
