// Which effects a frame's cues call for.
#pragma once

#include <vector>

#include "game/frame_cues.hpp"
#include "screens/sound_files.hpp"

namespace bublarium {

// One effect per kind of cue, however many balls it counts: a burst of pops is one pop, pitched by
// the size of the group.
std::vector<sounds::Sound> cue_sounds(const FrameCues& cues);

}  // namespace bublarium
