// Fuzzing packs played: a pack that reads without errors builds every one of its rounds, and a random
// script of shots, drawn from the pack's fingerprint, plays each for up to 600 frames headless.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <string_view>
#include <vector>

#include "board/round_pack.hpp"
#include "game/input_script.hpp"
#include "ground/geometry.hpp"
#include "kit/headless_host.hpp"
#include "kit/play_round.hpp"

namespace {

using namespace bublarium;

constexpr long long frames_per_round = 600;
// A shot about every this many frames: a flight takes some tens of frames.
constexpr int longest_wait = 20;

// Aims anywhere in the window and fires, again and again.
std::vector<ScriptInput> random_script(std::minstd_rand& random) {
    std::vector<ScriptInput> script;
    std::uniform_int_distribution<int> wait(1, longest_wait);
    std::uniform_int_distribution<int> place(0, window_size);
    for (long long f = wait(random); f < frames_per_round; f += wait(random)) {
        ScriptInput aim;
        aim.frame = f;
        aim.event = Event{EventType::MouseMoved};
        aim.mouse = MousePosition{place(random), place(random)};
        script.push_back(aim);
        ScriptInput fire;
        fire.frame = f;
        fire.event = Event{EventType::MouseButtonPressed};
        script.push_back(fire);
    }
    return script;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The game's prints (dumps, "zly kolor") would slow every run down.
    std::cout.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PackReading reading = read_round_pack(std::string_view(reinterpret_cast<const char*>(data), size));
    if (reading.has_errors()) return 0;
    std::minstd_rand random(static_cast<std::minstd_rand::result_type>(reading.fingerprint));
    for (int round = 1; round <= static_cast<int>(reading.pack.rounds.size()); ++round) {
        const auto seed = static_cast<unsigned int>(random());
        ScriptFeed feed(random_script(random));
        kit::HeadlessHost host(std::cout, reading.pack);
        kit::play_round(round, seed, host, frames_per_round,
                        [&feed](const State&, long long f) { return feed.take_input(f); });
    }
    return 0;
}
