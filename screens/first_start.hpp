// The game's first start, before any round has been won, offers the how-to-play pages on a panel over
// the title menu; a file in the game's folder remembers the offer, so that it is made once.
#pragma once

#include <string>

#include "history/records.hpp"
#include "screens/settings_look.hpp"

namespace bublarium {

extern const char* const how_to_play_offered_file_name;

// The offer's panel, across the field under the title menu's key hint, in the field's coordinates: the
// reset question's dark panel with its gold edge, the letters gold and larger than the menu's own hints,
// so that the offer stands where the player looks, on the field, whatever the window's scale.
constexpr int offer_left = 30;
constexpr int offer_top = 304;
constexpr int offer_width = 290;
constexpr int offer_height = 20;
constexpr int offer_letter_size = 14;
constexpr LookColour offer_letters{255, 230, 120};

// True when there are no records and the file at `offered_path` is not there yet, which it is from then on.
bool offer_how_to_play(const RecordTable& records, const std::string& offered_path);

}  // namespace bublarium
