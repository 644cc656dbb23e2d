// Fuzzing the rules on states no game holds at once: the input's bytes choose a replay whose every start and
// main-menu line lies within the bounds (round, fields, values, inputs), which plays headless for all its
// frames without looping, leaving the slots or taking the loaded slot past the last one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "game/frame.hpp"
#include "ground/constants.hpp"
#include "ground/state.hpp"
#include "history/replay_pack.hpp"
#include "history/replay_run.hpp"
#include "history/replay_text.hpp"
#include "kit/replay_host.hpp"
#include "tests/in_bound_replay.hpp"

namespace {

// Two bytes a number; once they run out, every number is 0.
class BytePick {
public:
    BytePick(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    int operator()(int n) {
        if (at_ + 2 > size_) return 0;
        const int value = data_[at_] | data_[at_ + 1] << 8;
        at_ += 2;
        return value % n;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game's prints ("zly kolor" for every ball of colour 0, in every frame) would slow every run down.
    std::cout.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace bublarium;
    BytePick pick(data, size);
    std::istringstream text(testing::in_bound_replay(pick));
    // Every line lies within the bounds: a refusal is a finding too, and ends the run as one.
    const Replay replay = parse_replay(text, "fuzz");
    const RoundPack rounds = replay_rounds(replay);
    State s;
    ReplayRun run(replay, s);
    kit::ReplayHost host(run, rounds);
    while (!run.over(host)) {
        frame(s, host, run.take_input());
        run.end_frame();
        if (s.k < first_loaded_slot || s.k > last_loaded_slot) std::abort();
    }
    return 0;
}
