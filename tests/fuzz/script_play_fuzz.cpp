// Fuzzing the frame loop as the simulator plays it: the first byte picks the round, the second the
// seed of the rules' random numbers, the rest is a script, played for up to 3,000 frames.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "game/input_script.hpp"
#include "kit/headless_host.hpp"
#include "kit/play_round.hpp"

namespace {

constexpr long long frame_limit = 3000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game's prints (dumps, "zly kolor") would slow every run down.
    std::cout.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bublarium;
    if (size < 2) return 0;
    const int round = data[0] % round_count + 1;
    const unsigned int seed = data[1];
    std::istringstream text(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    std::vector<ScriptInput> script;
    try {
        script = parse_script(text, "fuzz");
    } catch (const ScriptError&) {
        return 0;
    }
    ScriptFeed feed(std::move(script));
    kit::HeadlessHost host(std::cout);
    kit::play_round(round, seed, host, frame_limit, [&feed](const State&, long long f) { return feed.take_input(f); });
    return 0;
}
