// Fuzzing replays played: any text that reads as a replay plays on the rules, headless, for up to 3,000
// frames from whatever start and main-menu changes it carries, without leaving the state's arrays.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "game/frame.hpp"
#include "ground/state.hpp"
#include "history/replay_pack.hpp"
#include "history/replay_run.hpp"
#include "history/replay_text.hpp"
#include "kit/replay_host.hpp"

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
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    Replay replay;
    RoundPack rounds;
    try {
        replay = parse_replay(text, "fuzz");
        rounds = replay_rounds(replay);
    } catch (const ReplayError&) {
        return 0;
    }
    State s;
    ReplayRun run(replay, s);
    kit::ReplayHost host(run, rounds);
    while (!run.over(host) && run.next_frame() < frame_limit) {
        frame(s, host, run.take_input());
        run.end_frame();
    }
    return 0;
}
