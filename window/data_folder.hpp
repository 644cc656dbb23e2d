// The player's data folder as the installed game keeps it: made when missing, its pliki/ linked afresh
// to the installed pictures, sounds and font at every start (so that an upgrade's files replace older
// ones), and an empty progress file, only round 1 open, when it has none. The game then runs in it.
#pragma once

#include <optional>
#include <string>

namespace bublarium {

// Prepares `folder` (linking `pliki_from`'s files into its pliki/ when given) and makes it the working
// folder. False, with one line on standard error, when a step fails.
bool enter_data_folder(const std::string& folder, const std::optional<std::string>& pliki_from);

// Whether the working folder holds the game's pliki/; when not, says so on standard error. Without it the
// window would open black and silent, with nothing to tell the player why.
bool pliki_found();

}  // namespace bublarium
