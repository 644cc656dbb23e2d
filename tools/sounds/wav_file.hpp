// Writes samples as a 16-bit PCM mono WAV file.
#pragma once

#include <filesystem>

#include "synth.hpp"

namespace bublarium::sounds {

// Samples run from -1 to 1. The file appears whole or not at all (a temporary file, then a
// rename), so an interrupted build never leaves a cut-off sound that looks up to date.
bool write_wav(const std::filesystem::path& file, const Samples& samples);

}  // namespace bublarium::sounds
