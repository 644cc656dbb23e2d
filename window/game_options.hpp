// The game's options, read from its command line by one table that also prints its --help.
#pragma once

#include <optional>
#include <string>

namespace bublarium {

struct GameOptions {
    // Starts without effects and music, leaving the saved switches as they are.
    bool mute = false;
    std::optional<int> scale;
    std::optional<std::string> lang;  // chosen at once as well, for what is said before the settings are read
    std::optional<std::string> replay;
    std::optional<std::string> rounds;
    // The data folder to run in, prepared first (window/data_folder.hpp), and the installed files it links.
    std::optional<std::string> folder;
    std::optional<std::string> installed_pliki;
};

// Reads `options` (and chooses the language of --lang); the exit status when the game ends here (after
// --help, --version or a wrong argument, said on standard error), nothing when it starts.
std::optional<int> read_game_options(int argc, char** argv, GameOptions& options);

}  // namespace bublarium
