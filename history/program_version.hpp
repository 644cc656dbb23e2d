// The game's version, as the build names it: replays carry the version that recorded them.
#pragma once

namespace bublarium {

extern const char* const program_version;

}  // namespace bublarium
