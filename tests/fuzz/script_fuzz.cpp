// Fuzzing the simulator's script parser: any text is either a script or one ScriptError, and the frames
// of a script never decrease.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "game/input_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bublarium;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const std::vector<ScriptInput> script = parse_script(text, "fuzz");
        for (std::size_t i = 0; i < script.size(); ++i) {
            if (script[i].frame < 0 || (i > 0 && script[i].frame < script[i - 1].frame)) __builtin_trap();
        }
    } catch (const ScriptError&) {}
    return 0;
}
