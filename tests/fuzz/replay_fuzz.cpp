// Fuzzing the replay reader: any text is either a replay or one ReplayError, and a replay that reads
// writes back as a text that reads as the same replay.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "history/replay_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bublarium;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::string written;
    try {
        written = replay_text(parse_replay(text, "fuzz"));
    } catch (const ReplayError&) {
        return 0;
    }
    // What the game writes must read: an error here is not caught.
    std::istringstream again(written);
    if (replay_text(parse_replay(again, "fuzz")) != written) __builtin_trap();
    return 0;
}
