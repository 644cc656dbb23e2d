// The lab's report folder: report.md, the two charts and games.csv of every game.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/lab/lab_games.hpp"

namespace bublarium::lab {

// Writes the folder's files, each atomically; false (after a line on stderr) if one could not be written.
bool write_report(const std::filesystem::path& folder, const std::vector<Played>& games, int rounds, unsigned int seed);

}  // namespace bublarium::lab
