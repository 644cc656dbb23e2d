// Fuzzing the frame loop through the simulator's host: the first byte picks the round, the second the
// seed of the rules' random numbers, the rest is a script, played for up to 3,000 frames.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "game/frame.hpp"
#include "game/input_script.hpp"
#include "game/start_round.hpp"
#include "ground/random.hpp"
#include "ground/state.hpp"
#include "tools/sim/sim_host.hpp"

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
    seed_random(seed);
    State s = started_round(round);
    sim::SimHost host(std::move(script));
    for (long long f = 0; f < frame_limit && !round_menu_due(s); ++f) {
        frame(s, host, host.take_input(f));
        if (!host.window_open()) break;
    }
    return 0;
}
